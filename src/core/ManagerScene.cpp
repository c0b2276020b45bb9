#include "core/ManagerScene.h"

#include "core/BIManager.h"
#include "core/ClientContext.h"
#include "core/Game.h"
#include "core/SaveDataManager.h"
#include "ui/UIManager.h"

namespace {

struct ManagerSceneState {
  bool isFirstLoadingScnen = true;
};

}  // namespace

bool& ManagerScene::isFirstLoadingScnen() {
  return ClientState<ManagerSceneState>().isFirstLoadingScnen;
}

void ManagerScene::ChangeMapWhenLogin(int) {
  UIManager* ui = UIManager::Instance().Get();
  if (SaveDataManager::IsFirstLogin()) {
    if (ui != nullptr) ui->ChangeToMap("Story", EmSceneState::FilmOpen, false);
    BIManager::GetInstance().DoAction(REGISTER());
  } else if (auto game = Game::Instance(); game && game->AutoConnectTime() < 1) {
    if (ui != nullptr) ui->ChangeToMap("Main", EmSceneState::Castle, !isFirstLoadingScnen());
  }
  isFirstLoadingScnen() = false;
  BIManager::GetInstance().DoAction(LOGIN());
}
