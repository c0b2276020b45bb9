#include "net/CheckNetWork.h"

#include "core/Game.h"
#include "core/Global.h"
#include "data/LanguageString.h"
#include "platform/engine/Connectivity.h"
#include "quest/TutorialManage.h"
#include "ui/ViewSureOption.h"

namespace {

// Waits until the device reports a network, then retries.
engine::Task RetryWhenReachable() {
  co_await engine::WaitUntil{[] { return CheckNetWork::GetInstance().IsReachability(); }};
  CheckNetWork::GetInstance().ReTryCallBack();
}

}  // namespace

bool CheckNetWork::IsReachability() {
  internetReachability =
      engine::Connectivity::internetReachability() != engine::NetworkReachability::NotReachable;
  return internetReachability;
}

void CheckNetWork::ShowNetUnreachable() {
  if (isShowMessage) return;
  isShowMessage = true;
  if (!TutorialManage::InTutorialPhase()) {
    auto retry = [] { CheckNetWork::GetInstance().ReTryCallBack(); };
    ViewSureOption::ShowSureOption(retry, LanguageString::String("message_002"),
                                   LanguageString::String("message_001"),
                                   LanguageString::String("message_003"), retry);
    return;
  }
  if (IsReachability()) {
    ReTryCallBack();
  } else if (auto game = Game::Instance()) {
    game->StartCoroutine(RetryWhenReachable());
  } else {
    isShowMessage = false;  // nothing could wait for the network: the next loss asks again
  }
}

void CheckNetWork::ReTryCallBack() {
  isShowMessage = false;
  if (IsReachability()) {
    Global::ReConnect();
  } else {
    ShowNetUnreachable();
  }
}

void CheckNetWork::DisConnect() {
  if (!IsReachability()) {
    ShowNetUnreachable();
    return;
  }
  if (isShowMessage) return;
  isShowMessage = true;
  auto reconnect = [] {
    Global::ReConnect();
    CheckNetWork::GetInstance().isShowMessage = false;
  };
  if (TutorialManage::InTutorialPhase()) {
    reconnect();
    return;
  }
  ViewSureOption::ShowSureOption(reconnect, LanguageString::GetLang("Connection_failure"), {}, {},
                                 [] { CheckNetWork::GetInstance().isShowMessage = false; });
}
