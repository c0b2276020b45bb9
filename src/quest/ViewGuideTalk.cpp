/*
 * Starts conversations and steps through their lines; the other two dialogue windows build on it.
 * ShowView reads the first row and opens the window for its kind, Init stores the line and the
 * action, and Start shows the text. Each tap replaces _dialogConfigData with the next line, and
 * the tap after the last one runs the action, returns the box and closes. Where no window can
 * open, the action runs at once, so the caller's flow goes on. OnEnable moves the box out of the
 * window, so a close needs ReturnChild before it.
 */
#include "quest/ViewGuideTalk.h"

#include <string>

#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "data/QuestTables.h"
#include "data/TableTool.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "quest/ViewGeneralTalk.h"
#include "quest/ViewGuideUnlockGround.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

constexpr const char* kGuideCharacter = "yindaoyuan";
constexpr const char* kGuideAnimation = "stand";

// Ends a conversation that has no line to show: the action runs at once.
void EndWithoutLine(int dialogId, const ViewGuideTalk::Action& callBack, const char* why) {
  engine::Debug::Log(std::string(why) + std::to_string(dialogId));
  if (callBack) {
    ViewGuideTalk::Action copy = callBack;
    copy();
  }
}

}  // namespace

void ViewGuideTalk::ShowView(int dialogId, Action callBack) {
  auto line = TableTool<DialogConfigData>::GetTableDataRow(TableType::DialogConfigData, dialogId);
  if (!line) {
    EndWithoutLine(dialogId, callBack, "找不到引导,id");
    return;
  }
  switch (line->type_id) {
    case 1:
      // The action is copied here, not moved, because it is still needed when no window comes
      // back. Case 2 can move it, since its window is already known to exist by then.
      if (!ViewGeneralTalk::ShowView(line, callBack))
        EndWithoutLine(dialogId, callBack, "no dialogue window, id ");
      return;
    case 2: {
      auto registry = UINodeManager::Instance();
      auto window = registry ? registry->ShowUINodes<ViewGuideTalk>(UIMANAGE_MUTEX::UIMANAGE_ViewGuideTalk,
                                                                    nullptr, 0.0f)
                             : engine::Ref<ViewGuideTalk>();
      if (!window) {
        EndWithoutLine(dialogId, callBack, "no dialogue window, id ");
        return;
      }
      window->Init(line, std::move(callBack));
      return;
    }
    case 3:
      if (!ViewGuideUnlockGround::ShowView(line, callBack))
        EndWithoutLine(dialogId, callBack, "no dialogue window, id ");
      return;
    default:
      // A kind no window shows would leave the caller waiting for good (a tutorial step behind
      // its blocker): the conversation ends at once instead.
      EndWithoutLine(dialogId, callBack, "dialogue of unknown kind, id ");
  }
}

// Only stores. It has to run before Start, which reads _dialogConfigData to show the first line.
void ViewGuideTalk::Init(std::shared_ptr<DialogConfigData> line, Action callBack) {
  _dialogConfigData = std::move(line);
  _callBack = std::move(callBack);
}

void ViewGuideTalk::Awake() {
  engine::Transform* root = &transform();
  _tsChild = root->Find("Child");
  _labContent = TsTools::FindChildCom<widgets::UILabel>(_tsChild, "Lab_Tittle");
  _btnTalk = TsTools::FindChildCom<widgets::UIButton>(_tsChild, "Btn_Talk");
  _leftContainer = root->Find("left");
  _rightContainer = root->Find("right");
  if (_btnTalk) {
    _btnTalk->onClick.Add(this, &ViewGuideTalk::OnClick);
  }
}

// Runs on each enable, so a box that ReturnChild put back is lifted again when the window is next
// shown.
void ViewGuideTalk::OnEnable() {
  auto ui = UIManager::Instance();
  if (ui && _tsChild) {
    _tsChild->SetParent(&ui->transform(), false);
    _tsChild->SetLocalScale(glm::vec3(1.0f));
  }
}

void ViewGuideTalk::ReturnChild() {
  if (_tsChild) _tsChild->SetParent(&transform(), false);
}

void ViewGuideTalk::Start() {
  LoadGuideCharacter();
  UpdateTalk(_dialogConfigData);
}

void ViewGuideTalk::LoadGuideCharacter() {
  GlobalData::NEWHERO(kGuideCharacter, [self = engine::Ref<ViewGuideTalk>(this)](
                                           const engine::Ref<engine::GameObject>& model) {
    if (!model) return;
    // The model may arrive after the window or its container has gone; nothing else would own it
    // then, so it is destroyed here.
    if (!self || !self->_leftContainer) {
      engine::Object::Destroy(model);
      return;
    }
    engine::Transform& t = model->transform();
    t.SetParent(self->_leftContainer.Get(), false);
    t.SetLocalScale(glm::vec3(1.0f));
    t.SetLocalPosition(glm::vec3(0.0f));
    // The quaternion takes w first, so this is the identity: no rotation within the container.
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    model->SetName(kGuideCharacter);
    if (auto animation = model->GetComponent<engine::Animation>()) {
      animation->SetWrapMode(kGuideAnimation, engine::WrapMode::Loop);
      animation->Play(kGuideAnimation);
    }
  });
}

void ViewGuideTalk::UpdateTalk(const std::shared_ptr<DialogConfigData>& line) {
  if (_labContent && line) _labContent->SetText(LanguageString::GetLang(line->dialog));
}

void ViewGuideTalk::RunCallBack() {
  if (!_callBack) return;
  // The action may reach Init on this same window, which assigns _callBack; calling the member
  // directly would then replace the function while it is running.
  Action copy = _callBack;
  copy();
}

void ViewGuideTalk::OnClick() {
  if (_dialogConfigData && _dialogConfigData->next > 0) {
    if (auto next = _dialogConfigData->NextDialog()) {
      _dialogConfigData = std::move(next);
      UpdateTalk(_dialogConfigData);
      return;
    }
    // A next line that is not in the table ends the conversation, as a missing first line does.
    engine::Debug::Log("找不到引导,id" + std::to_string(_dialogConfigData->next));
  }
  RunCallBack();
  // Comes before the close, because a box still under the UI root would not be hidden along with
  // its window.
  ReturnChild();
  CloseView();
}

void ViewGuideTalk::CloseView() {
  // Asks for the window's own key instead of naming one, so a derived window without its own
  // CloseView would hide itself.
  if (auto registry = UINodeManager::Instance()) registry->HideUINode(GetUIMANAGE_MUTEX(), 0.0f);
}
