// The alliance windows' tests: a logged-in player ("Ada", 880001) in the alliance 12 with a
// chosen rank, a chat controller on a recording plug-in for the system lines, and the fake
// server's alliance and member answers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GlobalData.h"
#include "net/proto/alliance.pb.h"
#include "platform/android/JavaBridge.h"
#include "player/RoleInfo.h"
#include "social/QyrChatController.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/AllianceAnswers.h"
#include "tests/support/MemberAnswers.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace alliancetest {

using namespace logintest;
using M = UIMANAGE_MUTEX;

constexpr int64_t kPlayer = 880001;  // the sample login's user, "Ada"
constexpr int kAlliance = 12;

class AllianceWindowsFixture : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    android::JavaBridge::SetCurrent(java);
    chat = engine::GameObject::Create("QyrChatController")->AddComponent<QyrChatController>();
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    ASSERT_TRUE(LogIn());
    SetOwnRank(5);
  }
  void TearDown() override { android::JavaBridge::SetCurrent(nullptr); }

  static void SetOwnRank(int rank) {
    GlobalData::RoleData()->my_AllianceUserInfo =
        std::make_shared<alliance::AllianceInfo>(support::Alliance(kAlliance, rank));
  }
  static int OwnRank() { return GlobalData::RoleData()->my_AllianceUserInfo->rank(); }
  bool Active(M id) const {
    const auto window = registry->GetUINode<PopupPanel>(id);
    return window && window->gameObject().activeInHierarchy();
  }
  // The system lines sent since `lines`.
  std::vector<std::string> SystemLines() const {
    std::vector<std::string> out;
    const auto& calls = java->calls();
    for (std::size_t i = lines; i < calls.size(); ++i)
      if (const auto& call = calls[i]; call.method == "QyrSendAllianceMessage" && call.args.size() == 2)
        out.push_back(std::get<std::string>(call.args[1]));
    return out;
  }
  static std::string Sys(const std::string& payload) {
    return std::string(QyrChatController::Key_Sys) + payload;
  }
  engine::Ref<ViewSureOption> Dialog() const { return registry->GetUINode<ViewSureOption>(M::SureOption); }
  // Confirms the open two-button dialog.
  void Confirm() {
    auto dialog = Dialog();
    ASSERT_TRUE(dialog);
    dialog->SureOnClick();
  }
  // Waits for one more packet of cmd and its reply's effects.
  bool Answered(int cmd, const std::function<void()>& send) {
    if (!Sent(cmd, send)) return false;
    Settle();
    return true;
  }

  std::shared_ptr<android::RecordingJavaBridge> java = std::make_shared<android::RecordingJavaBridge>();
  engine::Ref<QyrChatController> chat;
  support::AllianceAnswers alliances{server};
  support::MemberAnswers members{server, kPlayer};
  std::size_t lines = 0;  // calls of the plug-in before the lines looked at
};

}  // namespace alliancetest
