/*
 * Shows a single announcement, its text filled with names from the city area when there is one.
 * Both ShowView forms open the window through Open and store their data before Start shows it.
 * "Btn_Talk" and "Btn_Sure" both lead to the overridden OnClick, which runs the action and closes
 * without looking for a next line.
 */
#include "quest/ViewGuideUnlockGround.h"

#include <string>

#include "core/StringUtils.h"
#include "data/BuildingTables.h"
#include "data/CampaignTables.h"
#include "data/LanguageString.h"
#include "data/QuestTables.h"
#include "data/TableTool.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/TsTools.h"
#include "ui/UINodeManager.h"

namespace {
// Passed to both the show and the hide call, so the two agree on how long the window is kept.
constexpr float kKeepTime = 5.0f;

engine::Ref<ViewGuideUnlockGround> Open() {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  return registry->ShowUINodes<ViewGuideUnlockGround>(UIMANAGE_MUTEX::UIMANAGE_ViewGuideUnlockGround, nullptr,
                                                      kKeepTime);
}
}  // namespace

engine::Ref<ViewGuideUnlockGround> ViewGuideUnlockGround::ShowView(std::shared_ptr<DialogConfigData> line,
                                                                   Action callBack) {
  auto window = Open();
  if (window) window->ViewGuideTalk::Init(std::move(line), std::move(callBack));
  return window;
}

engine::Ref<ViewGuideUnlockGround> ViewGuideUnlockGround::ShowView(std::shared_ptr<CityAreaData> area,
                                                                   int dialogId, Action callBack) {
  // An id without a row still opens the window: UpdateTalk then leaves the label alone, and the
  // buttons still run the action.
  auto line = TableTool<DialogConfigData>::GetTableDataRow(TableType::DialogConfigData, dialogId);
  auto window = Open();
  if (window) window->Init(std::move(area), std::move(line), std::move(callBack));
  return window;
}

void ViewGuideUnlockGround::Init(std::shared_ptr<CityAreaData> area, std::shared_ptr<DialogConfigData> line,
                                 Action callBack) {
  _cityAreaData = std::move(area);
  ViewGuideTalk::Init(std::move(line), std::move(callBack));
}

void ViewGuideUnlockGround::Awake() {
  // The base hooks "Btn_Talk" through a pointer to the virtual OnClick, so that tap lands in this
  // class's override.
  ViewGuideTalk::Awake();
  _btnSure = TsTools::FindChildCom<widgets::UIButton>(_tsChild, "Btn_Sure");
}

void ViewGuideUnlockGround::Start() {
  LoadGuideCharacter();
  if (_btnSure) _btnSure->onClick.Add(this, &ViewGuideUnlockGround::OnClick);
  UpdateTalk(_dialogConfigData);
}

void ViewGuideUnlockGround::OnClick() {
  RunCallBack();
  CloseView();
}

void ViewGuideUnlockGround::UpdateTalk(const std::shared_ptr<DialogConfigData>& line) {
  if (!_labContent || !line) return;
  std::string areaName;
  std::string leader;
  if (_cityAreaData) {
    areaName = LanguageString::GetLang(_cityAreaData->name);
    if (auto battle = _cityAreaData->BattleData()) leader = LanguageString::GetLang(battle->name);
  }
  // With the text "{1} holds {0}", an area named Harbour and a battle named Rex, the label reads
  // "Rex holds Harbour". An area without battle data leaves only {1} empty.
  _labContent->SetText(StringUtils::Format(LanguageString::GetLang(line->dialog), areaName, leader));
}

void ViewGuideUnlockGround::CloseView() {
  // The box must be back under the window before the hide, so that it disappears with it.
  ReturnChild();
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewGuideUnlockGround, kKeepTime);
}
