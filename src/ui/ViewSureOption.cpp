/*
 * Shows the confirm dialog and runs the answer the player picks. Each static ShowSureOption asks
 * the window registry for the dialog in the SureOption slot, then Init stores the callbacks, fills
 * empty texts with localised defaults and activates the matching button row. A button click closes
 * the dialog before its callback runs, so that the callback may open the next one. OnEnable and
 * OnDisable keep a count in the client context, from which isShow is derived.
 */
#include "ui/ViewSureOption.h"

#include "core/ClientContext.h"
#include "data/LanguageString.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

// The dialogs' shared state in the client context.
struct ViewSureOptionState {
  bool isShow = false;
  // Dialogs enabled now: a replaced dialog is destroyed at the end of the frame, after the
  // dialog that replaced it was enabled, and must not clear isShow for it.
  int enabled = 0;
};

// Gives a null parent when there is no UIManager; the dialog is then still requested, without an
// anchor.
engine::Transform* Center() {
  auto ui = UIManager::Instance();
  return ui ? ui->CenterAnchor() : nullptr;
}

// A path that is not in the layout gives an empty reference, which ShowType tests before use.
engine::Ref<engine::GameObject> ObjectAt(engine::Transform& root, const char* path) {
  auto found = root.Find(path);
  return found ? engine::Ref<engine::GameObject>(&found->gameObject()) : engine::Ref<engine::GameObject>();
}

// Runs a copy: the action may show a dialog that replaces the callbacks of this one.
void Run(const ViewSureOption::Action& action) {
  if (!action) return;
  ViewSureOption::Action copy = action;
  copy();
}

}  // namespace

// ============================================================================================
// [SECTION] Showing
// ============================================================================================

engine::Ref<ViewSureOption> ViewSureOption::ShowSureOption(const Action& onSure, const std::string& content,
                                                           const std::string& title, const std::string& sure,
                                                           const Action& onCloseButton) {
  // Without a registry, or when it yields no dialog, the caller gets an empty reference and no
  // callback runs.
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto dialog = registry->ShowUINodes<ViewSureOption>(UIMANAGE_MUTEX::SureOption, Center(), 0.0f);
  if (!dialog) return {};
  // Init has to follow ShowUINodes: the labels and rows it writes to are members of the dialog,
  // found in its Awake.
  dialog->Init(onSure, content, title, sure, onCloseButton);
  ResetDepth(&dialog->transform());
  return dialog;
}

engine::Ref<ViewSureOption> ViewSureOption::ShowSureOption(const Action& onSure, const Action& onCancel,
                                                           const std::string& content,
                                                           const std::string& title, const std::string& sure,
                                                           const std::string& cancel) {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  // The removal goes by slot id, so it must come before ShowUINodes; afterwards it would take away
  // the new dialog.
  if (registry->GetUINode<PopupPanel>(UIMANAGE_MUTEX::SureOption))
    registry->RemoveUINode(UIMANAGE_MUTEX::SureOption);
  auto dialog = registry->ShowUINodes<ViewSureOption>(UIMANAGE_MUTEX::SureOption, Center(), 5.0f);
  if (!dialog) return {};
  dialog->Init(onSure, onCancel, content, title, sure, cancel);
  ResetDepth(&dialog->transform());
  return dialog;
}

void ViewSureOption::ResetDepth(engine::Transform* dialog) {
  // The dialog is lifted onto the 3D UI layer only while the 3D model view is open; that view
  // does not exist in this client yet, so the dialog keeps its place.
  (void)dialog;
}

// ============================================================================================
// [SECTION] Content
// ============================================================================================

void ViewSureOption::Init(const Action& onSure, const Action& onCancel, const std::string& content,
                          std::string title, std::string sure, std::string cancel) {
  SureCallBack = onSure;
  CancelCallBack = onCancel;
  // The three texts are this method's own copies, so SetText can fill in defaults without changing
  // the caller's strings. It has to run before the labels are set.
  SetText(title, sure, cancel);
  // The qualified name is needed: the Init overloads of this class hide the two-argument one of
  // the base.
  ViewTipsPanel::Init(title, content);
  if (_labSure) _labSure->SetText(sure);
  if (_labCancle) _labCancle->SetText(cancel);
  ShowType(0);
}

void ViewSureOption::Init(const Action& onSure, const std::string& content, std::string title,
                          std::string sure, const Action& onCloseButton) {
  // Both callbacks are overwritten on each call, even by empty ones, so a reused dialog cannot run
  // an action left from the question before.
  SureCallBack = onSure;
  CloseCallBack = onCloseButton;
  // Only there because SetText takes three texts; the one-button row has no cancel label, and the
  // value is dropped.
  std::string cancel;
  SetText(title, sure, cancel);
  ViewTipsPanel::Init(title, content);
  if (type1SureLabel) type1SureLabel->SetText(sure);
  ShowType(1);
}

// Only empty texts are replaced. With title "Quit", sure "" and cancel "", the title stays and the
// other two are looked up by their keys. The content has no default and is shown as given.
void ViewSureOption::SetText(std::string& title, std::string& sure, std::string& cancel) {
  if (title.empty()) title = LanguageString::String(kDefaultTitle);
  if (sure.empty()) sure = LanguageString::String(kDefaultSure);
  if (cancel.empty()) cancel = LanguageString::String(kDefaultCancel);
}

// Exactly one row is active for 0 or 1; another index would hide both.
void ViewSureOption::ShowType(int index) {
  if (type0) type0->SetActive(index == 0);
  if (type1) type1->SetActive(index == 1);
}

// ============================================================================================
// [SECTION] Buttons
// ============================================================================================

void ViewSureOption::ClickClose() {
  ViewTipsPanel::ClickClose();
  Run(CloseCallBack);
}

// Serves the sure button of both rows. Close comes first: the action may show the same cached
// dialog again, and closing afterwards would shut the new question.
void ViewSureOption::SureOnClick() {
  Close();
  Run(SureCallBack);
}

void ViewSureOption::CancelOnClick() {
  Close();
  Run(CancelCallBack);
}

bool& ViewSureOption::isShow() {
  return ClientState<ViewSureOptionState>().isShow;
}

// Replacing dialog A by B in one frame takes the count from 1 to 2 when B is enabled, then back to
// 1 when A is disabled, so isShow stays true until B goes too.
void ViewSureOption::OnEnable() {
  auto& state = ClientState<ViewSureOptionState>();
  ++state.enabled;
  state.isShow = true;
}

void ViewSureOption::OnDisable() {
  auto& state = ClientState<ViewSureOptionState>();
  // The count stops at 0, so a disable without a matching enable cannot make it negative and hide
  // the next dialog from isShow.
  if (state.enabled > 0) --state.enabled;
  state.isShow = state.enabled > 0;
}

void ViewSureOption::Awake() {
  // The base set-up finds the title and content labels that ViewTipsPanel::Init writes; without
  // this call both would stay unset.
  ViewTipsPanel::Awake();
  engine::Transform& root = transform();
  _btnSure = TsTools::FindChildCom<widgets::UIButton>(&root, "BG/Type0/Btn_Sure");
  _btnCancle = TsTools::FindChildCom<widgets::UIButton>(&root, "BG/Type0/Btn_Cancle");
  _labSure = TsTools::FindChildCom<widgets::UILabel>(&root, "BG/Type0/Btn_Sure/Lab_Sure");
  _labCancle = TsTools::FindChildCom<widgets::UILabel>(&root, "BG/Type0/Btn_Cancle/Lab_Cancle");
  type0 = ObjectAt(root, "BG/Type0");
  type1 = ObjectAt(root, "BG/Type1");
  type1BtnSure = TsTools::FindChildCom<widgets::UIButton>(&root, "BG/Type1/Btn_Sure");
  type1SureLabel = TsTools::FindChildCom<widgets::UILabel>(&root, "BG/Type1/Btn_Sure/Lab_Sure");
  // Each button is tested on its own, so a layout that lacks one row still gets the handlers of
  // the other.
  if (_btnSure) _btnSure->onClick.Add(this, &ViewSureOption::SureOnClick);
  if (type1BtnSure) type1BtnSure->onClick.Add(this, &ViewSureOption::SureOnClick);
  if (_btnCancle) _btnCancle->onClick.Add(this, &ViewSureOption::CancelOnClick);
}
