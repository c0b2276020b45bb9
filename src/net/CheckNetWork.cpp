#include "net/CheckNetWork.h"

#include <string>

#include "core/Game.h"
#include "core/GameQueries.h"
#include "core/Global.h"
#include "data/LanguageString.h"
#include "platform/engine/Connectivity.h"
#include "platform/engine/Debug.h"
#include "ui/ViewSureOption.h"

namespace {

// One warning line for the log: what was lost and what the client does next.
void LogLostConnection(const std::string& next) {
  engine::Debug::LogWarning("connection to the game server " + Global::GetTcpClient().GetRemoteEndPoint() +
                            " lost; " + next);
}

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
  if (!GameQueries::TutorialRuns()) {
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
  const bool tutorial = GameQueries::TutorialRuns();
  if (!IsReachability()) {
    // Each failing send reports the loss again: the line goes out when the client acts on it.
    if (!isShowMessage)
      LogLostConnection(tutorial ? "the device has no network: reconnecting once it has one"
                                 : "the device has no network: asking the player to retry");
    ShowNetUnreachable();
    return;
  }
  if (isShowMessage) return;
  if (tutorial && Global::GetTcpClient().ConnectState() != 0) return;  // the reconnect is under way
  LogLostConnection(tutorial ? "reconnecting" : "asking the player whether to reconnect");
  isShowMessage = true;
  auto reconnect = [] {
    Global::ReConnect();
    CheckNetWork::GetInstance().isShowMessage = false;
  };
  if (tutorial) {
    reconnect();
    return;
  }
  ViewSureOption::ShowSureOption(reconnect, LanguageString::GetLang("Connection_failure"), {}, {},
                                 [] { CheckNetWork::GetInstance().isShowMessage = false; });
}
