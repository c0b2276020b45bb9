/*
 * Runs the helicopter film as a chain of numbered stages. Start fixes the camera to its rig and
 * calls NextStage, which raises currentStage, plays the clip of that number and starts a wait that
 * calls NextStage again. The shooting stage breaks the chain until ExitFPSStage resumes it. Once
 * the number passes the helicopter's clip count, End shows the crash and hands over to the login.
 */
#include "quest/FilmController.h"

#include <string>

#include "assets/VersionCheckManage.h"
#include "core/ClientContext.h"
#include "core/SaveDataManager.h"
#include "core/ViewLoadingMap.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Camera.h"
#include "quest/FPSController.h"

namespace {

struct FilmState {
  engine::Ref<FilmController> instance;
};

template <class T>
engine::Ref<T> SceneComponent(std::string_view path) {
  auto found = engine::GameObject::Find(path);
  return found ? found->GetComponent<T>() : engine::Ref<T>();
}

// Below the controller's own object first (where a hidden object is found too), else in the scene.
engine::Ref<engine::GameObject> SceneObject(const engine::Transform& root, std::string_view path) {
  if (auto found = root.Find(path)) return engine::Ref<engine::GameObject>(&found->gameObject());
  return engine::GameObject::Find(path);
}

void PlayClip(const engine::Ref<engine::Animation>& player, const std::string& clip) {
  if (player) player->Play(clip);
}

}  // namespace

engine::Ref<FilmController>& FilmController::instance() {
  return ClientState<FilmState>().instance;
}

void FilmController::Awake() {
  instance() = engine::Ref<FilmController>(this);
  camera = SceneComponent<engine::Camera>("FilmCamera");
  cameraAnimation = SceneComponent<engine::Animation>("CameraRig");
  helicopterAnimation = SceneComponent<engine::Animation>("Helicopter");
  storyZombie01 = SceneComponent<engine::Animation>("StoryZombie01");
  storyZombie02 = SceneComponent<engine::Animation>("StoryZombie02");
  storyZombie03 = SceneComponent<engine::Animation>("StoryZombie03");
  copterPropeller = SceneObject(transform(), "Helicopter/Propeller");
  copterBoom = SceneObject(transform(), "CopterBoom");
  copterPosui = SceneObject(transform(), "CopterPosui");
  fpsController = SceneComponent<FPSController>("FPSStage");
}

void FilmController::OnDestroy() {
  // Clears the shared reference only while it still names this object, so a controller that has
  // registered since is kept.
  if (instance().Get() == this) instance().Reset();
}

void FilmController::Start() {
  AttachCamera();
  NextStage();
}

void FilmController::AttachCamera() {
  if (!camera || !cameraAnimation) return;
  auto bone = cameraAnimation->transform().Find("Bone001");
  if (!bone) return;
  engine::Transform& tr = camera->transform();
  tr.SetParent(bone.Get(), false);
  tr.SetLocalPosition(glm::vec3(0.0f));
  tr.SetLocalEulerAngles(glm::vec3(0.0f));
  tr.SetLocalScale(glm::vec3(1.0f));
}

// The helicopter's clip count sets the length of the film: with 5 clips, calls 1 to 5 play stages
// and call 6 runs End. Without a helicopter the count is 0 and the first call ends the film, so
// the code past this test can use helicopterAnimation unchecked.
void FilmController::NextStage() {
  const int n = ++currentStage;
  const int stages = helicopterAnimation ? helicopterAnimation->GetClipCount() : 0;
  if (n > stages) {
    StartCoroutine(End());
    return;
  }
  const std::string clip = std::to_string(n);
  for (const auto* player :
       {&cameraAnimation, &helicopterAnimation, &storyZombie01, &storyZombie02, &storyZombie03})
    PlayClip(*player, clip);
  if (n == 2)
    if (auto sound = helicopterAnimation->gameObject().GetComponent<engine::AudioSource>())
      sound->SetEnabled(true);
  // No timer is started here, because the stage lasts until ExitFPSStage. Without an fpsController
  // that call comes at once and nests a NextStage for stage 4, so the return must follow directly.
  if (n == kShootingStage) {
    if (copterPropeller) copterPropeller->SetActive(false);
    EnterFPSStage();
    return;
  }
  const auto length = helicopterAnimation->GetClip(clip);
  StartCoroutine(WaitStage(length ? length->length() : 0.0f));
}

engine::Task FilmController::WaitStage(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  NextStage();
}

void FilmController::EnterFPSStage() {
  if (fpsController) {
    fpsController->Init(camera, engine::Ref<FilmController>(this));
  } else {
    ExitFPSStage();  // a scene without a shooting stage goes straight on
  }
}

void FilmController::ExitFPSStage() {
  AttachCamera();
  NextStage();
}

engine::Task FilmController::End() {
  if (copterBoom) copterBoom->SetActive(true);
  if (helicopterAnimation) helicopterAnimation->gameObject().SetActive(false);
  if (copterPosui) copterPosui->SetActive(true);
  co_await engine::WaitForSeconds{kCrashTime};
  if (auto loading = ViewLoadingMap::Instance()) loading->UnLoadScene();
  SaveDataManager::UpdateFirstLogin(true);
  // The login coroutine is started on VersionCheckManage, not on this controller, whose scene has
  // just been told to unload.
  if (auto versionCheck = VersionCheckManage::Instance())
    versionCheck->StartCoroutine(versionCheck->OnLoginStart());
}
