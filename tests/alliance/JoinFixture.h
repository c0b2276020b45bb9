// A logged-in player without alliance against the fake server's alliance directory: the
// windows for finding, joining and creating an alliance, and their rows.
#pragma once

#include <string>
#include <vector>

#include "alliance/QyrAlianceController.h"
#include "alliance/QyrAlianceViewCell.h"
#include "alliance/ViewJoinOrCreatAllianc.h"
#include "core/GlobalData.h"
#include "net/proto/alliance.pb.h"
#include "platform/widgets/UILabel.h"
#include "player/RoleInfo.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/AllianceAnswers.h"
#include "tests/support/AllianceDirectoryAnswers.h"
#include "ui/UINodeManager.h"
#include "ui/ViewMessagePanel.h"

namespace jointest {

using namespace logintest;
using M = UIMANAGE_MUTEX;

// Prepares the fake server before a test logs in. The base and the members are built before the
// constructor's body runs, so the scripted reply to 1 and the sample directory are in place for
// LogIn. The helpers look up windows, rows and toasts afresh on each call, so a list taken before
// a reload is a snapshot and has to be fetched again.
class JoinFixture : public LoginFixture {
 public:
  JoinFixture() {
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    directory.SetAlliances(support::SampleDirectory());
    ViewMessagePanel::Show();
  }

  // Window 91 on a tab.
  static engine::Ref<ViewJoinOrCreatAllianc> OpenTab(JoingCreateApply tab) {
    auto view = ViewJoinOrCreatAllianc::ShowView();
    if (view) view->SetViewLeague(tab);
    return view;
  }
  // A window that is not registered counts as inactive, and so does one that is hidden through a
  // parent.
  bool Active(M id) const {
    const auto window = registry->GetUINode<PopupPanel>(id);
    return window && window->gameObject().activeInHierarchy();
  }
  // The components T of the shown rows below a list's parent, in child order.
  template <class T>
  static std::vector<engine::Ref<T>> Rows(const engine::Ref<engine::Transform>& grid) {
    std::vector<engine::Ref<T>> rows;
    // A null grid gives an empty list. Hidden children and children without a T are skipped, so an
    // index here can differ from the child index.
    for (int i = 0; grid && i < grid->childCount(); ++i)
      if (const auto row = grid->GetChild(i)->gameObject().GetComponent<T>();
          row && row->gameObject().activeSelf())
        rows.push_back(row);
    return rows;
  }
  static std::vector<std::string> Names(const std::vector<engine::Ref<QyrAlianceViewCell>>& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row->Lab_AlianceName->printedText());
    return names;
  }
  static std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    const auto panel = ViewMessagePanel::Instance();
    for (int i = 0; panel && i < panel->m_gridTr->childCount(); ++i)
      texts.push_back(panel->m_gridTr->GetChild(i)->gameObject().GetComponent<MessageItem>()->m_meg);
    return texts;
  }
  static const std::shared_ptr<alliance::AllianceInfo>& Own() {
    return GlobalData::RoleData()->my_AllianceUserInfo;
  }

  // Declared before directory, which is constructed from it; members are built in declaration
  // order.
  support::AllianceAnswers alliances{server};
  support::AllianceDirectoryAnswers directory{server, alliances};
};

}  // namespace jointest
