// The account window (196): four pages that bind the game account to a platform account at the
// server, or note the platform account for the next login. Only a successful platform login
// binds or notes anything.
#pragma once

#include <array>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "ui/PopupPanel.h"

// The page state of the account window.
struct ViewData {
  std::string PF;         // chosen platform
  std::string PF_Icon;    // its sprite name
  int ViewID = 0;         // page shown, 0 to 3
  bool isLongin = false;  // false: bind at the server; true: note for the next login
};

class QyrAccountSetView : public PopupPanel {
 public:
  QyrAccountSetView() = default;
  QyrAccountSetView(const QyrAccountSetView& other) : PopupPanel(other) {}

  static engine::Ref<QyrAccountSetView> ShowView();

  // Back one page; on page 0 the window closes.
  void Close() override;
  // Shows page ViewID, hides the others and wires that page's buttons.
  void ChangeView(const ViewData& data);
  // The platform login's answers: bind the account at the server, or note it for the next login.
  void LoginDelegate(bool success);
  void LoginDelegateBing(bool success);

  std::array<engine::Ref<engine::Transform>, 4> GamenView;
  ViewData NowDate;
  std::array<std::string, 2> PFSTR{"facebook", "weixin"};
  std::string FaceBookUID;
  int now_Page = 0;

 protected:
  void Awake() override;
  void OnEnable() override { ChangeView(NowDate); }

 private:
  void NextPage();
  void Check();
  // The user id of a successful login's token; empty when there is none.
  static std::string LoggedInUser(bool success);
  void Wire(int page, const char* button, void (QyrAccountSetView::*step)());
  void Bind() {
    NowDate.isLongin = false;
    NextPage();
  }
  void NoteForLogin() {
    NowDate.isLongin = true;
    NextPage();
  }
  void ChooseFacebook() {
    NowDate.PF = PFSTR[0];
    NowDate.PF_Icon = "FaceBookicon";
    NextPage();
  }
  void ChooseWeixin() {
    NowDate.PF = PFSTR[1];
    NowDate.PF_Icon = "Weixinicon";
    NextPage();
  }
  void Nothing() {}
};
