/*
 * Plays the first film scene by one of two courses. Awake looks up the scene objects and turns
 * shotTimes into LstStageOne, so it has to run before Start, which picks the course by whether
 * that list is empty. Shots are timed by one coroutine that ends in the change to the Film map;
 * without them, the dialogue's callback starts the second stage.
 */
#include "quest/FilmAnimationManager.h"

#include <charconv>

#include "data/ListText.h"
#include "quest/TutorialManage.h"
#include "quest/ViewGuideTalk.h"
#include "ui/EmSceneState.h"
#include "ui/UIManager.h"

namespace {

engine::Ref<engine::GameObject> Found(const engine::Transform& root, const std::string& path) {
  auto found = root.Find(path);
  return found ? engine::Ref<engine::GameObject>(&found->gameObject()) : engine::Ref<engine::GameObject>();
}

}  // namespace

void FilmActor::Show(bool isShow) {
  if (Model) Model->SetActive(isShow);
  if (Camera) Camera->SetActive(isShow);
}

void FilmAnimationManager::Awake() {
  GoStageTwo = Found(transform(), "GoStageTwo");
  CamDefault = Found(transform(), "CamDefault");
  int i = 0;
  if (shotTimes.empty()) return;
  for (const auto piece : SplitListText(shotTimes, '|')) {
    FilmActor actor;
    const std::string shot = "Shots/Shot" + std::to_string(i++);
    actor.Model = Found(transform(), shot + "/Model");
    actor.Camera = Found(transform(), shot + "/Camera");
    // Text that does not parse leaves Time at 0, so that shot gets a wait of zero seconds.
    std::from_chars(piece.data(), piece.data() + piece.size(), actor.Time);
    LstStageOne.push_back(actor);
  }
}

void FilmAnimationManager::Start() {
  if (!LstStageOne.empty()) {
    StartCoroutine(PlayShots());
    return;
  }
  // The dialogue may outlast this object, so the callback tests its reference before starting the
  // coroutine.
  engine::Ref<FilmAnimationManager> self(this);
  ViewGuideTalk::ShowView(TutorialManage::DialogFilmOpen, [self] {
    if (self) self->StartCoroutine(self->StageTwo());
  });
}

engine::Task FilmAnimationManager::PlayShots() {
  for (std::size_t i = 0; i < LstStageOne.size(); ++i) {
    if (i > 0) LstStageOne[i - 1].Show(false);
    LstStageOne[i].Show(true);
    co_await engine::WaitForSeconds{LstStageOne[i].Time};
  }
  if (auto ui = UIManager::Instance()) ui->ChangeToMap("Film", EmSceneState::Film, true);
}

engine::Task FilmAnimationManager::StageTwo() {
  if (CamDefault) CamDefault->SetActive(false);
  if (GoStageTwo) GoStageTwo->SetActive(true);
  co_await engine::WaitForSeconds{_timerStageTwo};
  TutorialManage::EnterTestCityBatte();
}
