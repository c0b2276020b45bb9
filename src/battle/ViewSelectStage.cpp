/*
 * Shows one campaign chapter and asks for others. Every enable runs InitChapterData, which copies
 * the campaign state from CPVEManage, looks for the current chapter among the unlocked ones and
 * then calls Refresh to draw it. The arrows and type buttons only change the pending choice and
 * send a request; the title and arrows are redrawn when InitChapterData next runs. The instance
 * and the largest level id live in shared client state, so the map can set the latter from
 * outside.
 */
#include "battle/ViewSelectStage.h"

#include <algorithm>

#include "battle/LevelItemView.h"
#include "battle/ViewChapterAward.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/CampaignTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "net/proto/response.pb.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "quest/GuideManageTrigger.h"
#include "ui/EmSceneState.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {
struct ChapterWindowState {
  engine::Ref<ViewSelectStage> instance;
  int maxLevelID = 0;
};
ChapterWindowState& State() {
  return ClientState<ChapterWindowState>();
}

template <class T>
void SetActive(const engine::Ref<T>& part, bool active) {
  if (part) part->gameObject().SetActive(active);
}
}  // namespace

ViewSelectStage::~ViewSelectStage() = default;

engine::Ref<ViewSelectStage>& ViewSelectStage::Instance() {
  return State().instance;
}

int& ViewSelectStage::MaxLevelID() {
  return State().maxLevelID;
}

void ViewSelectStage::ShowViewSelectStage() {
  auto nodes = UINodeManager::Instance();
  if (!nodes) return;
  auto ui = UIManager::Instance();
  nodes->ShowUINodes<ViewSelectStage>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewSelectStage,
                                      ui ? ui->CenterAnchor() : nullptr, 1.0f, 0.0f, 0.0f);
}

void ViewSelectStage::CloseViewSelectStage() {
  if (auto nodes = UINodeManager::Instance())
    nodes->HideUINode(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewSelectStage, 0.0f);
}

void ViewSelectStage::Awake() {
  Instance() = this;
  auto* root = &transform();
  _labChapter = TsTools::FindChildCom<widgets::UILabel>(root, "Bottom/Lab_Chapter");
  _labelCapterName = TsTools::FindChildCom<widgets::UILabel>(root, "Bottom/Lab_ChapterName");
  _btnPreChapter = TsTools::FindChildCom<widgets::UIButton>(root, "Btn_PreChapter");
  _btnNextChapter = TsTools::FindChildCom<widgets::UIButton>(root, "Btn_NextChapter");
  m_normalBtn = TsTools::FindChildCom<widgets::UIButton>(root, "Bottom/NormalBtn");
  m_normalSelect = transform().Find("Bottom/NormalBtn/Select");
  m_eliteBtn = TsTools::FindChildCom<widgets::UIButton>(root, "Bottom/EliteBtn");
  m_eliteSelect = transform().Find("Bottom/EliteBtn/Select");
  m_AwardBtn = TsTools::FindChildCom<widgets::UIButton>(root, "Bottom/AwardBtn");
  m_LevelPanel = transform().Find("LevelPanel");
  // The first child is the template that ShowLevelItemView clones; with an empty panel no labels
  // are made.
  if (m_LevelPanel && m_LevelPanel->childCount() > 0) m_cloneLevelItem = m_LevelPanel->GetChild(0);
  auto bind = [](const engine::Ref<widgets::UIButton>& button, std::function<void()> action) {
    if (button) button->onClick.Add(std::move(action)).Release();
  };
  bind(_btnPreChapter, [this] { PreChapterOnCliek(); });
  bind(_btnNextChapter, [this] { NextChapterOnClick(); });
  bind(m_normalBtn, [this] { NormalOnClick(); });
  bind(m_eliteBtn, [this] { EliteOnClick(); });
  bind(m_AwardBtn, [this] { AwardOnClick(); });
  m_ChapterType = ChapterType::Normal;
  GuideManageTrigger::PVE2();  // the campaign's second guide, once
}

// Works on its own copy of the record list, so later changes are not seen until this runs again.
// With unlocked normal chapters 11, 12 and 13 and mapid 12, the index becomes 1 and both arrows
// show, since 1 > 0 and 1 < 2.
void ViewSelectStage::InitChapterData() {
  const auto* held = CPVEManage::UserPveList();
  m_userPveList = held ? std::make_shared<response::UserPveList>(*held) : nullptr;
  unlockNormalList = CPVEManage::UnLockList(ChapterType::Normal);
  unlockEliteList = CPVEManage::UnLockList(ChapterType::Elite);
  _curChapterID = m_userPveList ? m_userPveList->mapid() : 0;
  m_currentIndex = 0;
  for (auto [type, list] :
       {std::pair{ChapterType::Normal, &unlockNormalList}, std::pair{ChapterType::Elite, &unlockEliteList}}) {
    const auto at = std::find(list->begin(), list->end(), _curChapterID);
    // A chapter in neither list leaves the type and unlockCurrentList from the previous run, with
    // the index at 0.
    if (at == list->end()) continue;
    m_ChapterType = type;
    m_currentIndex = static_cast<int>(at - list->begin());
    unlockCurrentList = *list;
    break;
  }
  SetActive(m_normalSelect, m_ChapterType == ChapterType::Normal);
  SetActive(m_eliteSelect, m_ChapterType == ChapterType::Elite);
  SetActive(_btnPreChapter, m_currentIndex > 0);
  // The size is cast before the subtraction: an empty list gives -1 and hides the arrow, where an
  // unsigned 0 - 1 would wrap to a huge value.
  SetActive(_btnNextChapter, m_currentIndex < static_cast<int>(unlockCurrentList.size()) - 1);
  GlobalData::DestroyItemList(m_levelItemViewTrList);
  m_pveChapterData = m_userPveList ? TableTool<PveChapterClientData>::GetTableDataRow(
                                         TableType::PveChapterClient, m_userPveList->mapid())
                                   : nullptr;
  Refresh();
}

void ViewSelectStage::Refresh() {
  if (!m_pveChapterData) return;
  if (_labChapter)
    _labChapter->SetText(StringUtils::Format(LanguageString::String("PVEui_004"), m_pveChapterData->index));
  if (_labelCapterName) _labelCapterName->SetText(LanguageString::String(m_pveChapterData->name));
  SetActive(m_normalBtn, !unlockNormalList.empty());
  SetActive(m_eliteBtn, !unlockEliteList.empty());
  ResetAwardBtn();
  if (const auto& reward = CPVEManage::RewardInfo()) ViewChapterAward::ShowViewChapterAward(*reward);
}

// Compares against MaxLevelID, so the map has to set that id first, or call this again after
// setting it. If it is 10, records for 8 and 9 keep the button on a normal chapter and one for 10
// hides it.
void ViewSelectStage::ResetAwardBtn() {
  if (!m_pveChapterData) return;
  bool recorded = false;
  if (m_userPveList)
    for (const auto& record : m_userPveList->userpvelist())
      recorded = recorded || record.levelid() == MaxLevelID();
  SetActive(m_AwardBtn, !recorded && m_pveChapterData->type == static_cast<int>(ChapterType::Normal));
}

// Jumps to the last unlocked chapter of the other type: an elite list of 21 and 22 requests 22.
// The type changes before any answer, so a second click on the same button does nothing.
void ViewSelectStage::SwitchType(ChapterType type, const std::vector<int>& list) {
  if (list.empty() || m_ChapterType == type) return;
  m_ChapterType = type;
  _curChapterID = list.back();
  CPVEManage::SendPveInfo(_curChapterID);
}

void ViewSelectStage::NormalOnClick() {
  SwitchType(ChapterType::Normal, unlockNormalList);
}

void ViewSelectStage::EliteOnClick() {
  SwitchType(ChapterType::Elite, unlockEliteList);
}

void ViewSelectStage::NextChapterOnClick() {
  // The index moves ahead of the reply, so two quick clicks from 0 ask for 1 and then 2;
  // InitChapterData sets it again from mapid.
  if (m_currentIndex < static_cast<int>(unlockCurrentList.size()) - 1) ++m_currentIndex;
  RequestChapterAt(m_currentIndex);
}

void ViewSelectStage::PreChapterOnCliek() {
  if (m_currentIndex > 0) --m_currentIndex;
  RequestChapterAt(m_currentIndex);
}

// An index outside the list, such as 0 in an empty one, keeps _curChapterID; the request goes out
// either way.
void ViewSelectStage::RequestChapterAt(int index) {
  if (index >= 0 && index < static_cast<int>(unlockCurrentList.size()))
    _curChapterID = unlockCurrentList[index];
  CPVEManage::SendPveInfo(_curChapterID);
}

void ViewSelectStage::AwardOnClick() {
  ViewChapterAward::ShowViewChapterAward(m_userPveList ? m_userPveList->mapid() : 0);
}

void ViewSelectStage::ShowLevelItemView(const response::UserPve& record, engine::Transform& target) {
  if (!m_LevelPanel || !m_cloneLevelItem) return;
  auto copy = GlobalData::CloneItem(m_LevelPanel.Get(), m_cloneLevelItem.Get());
  if (!copy) return;
  if (auto label = copy->gameObject().GetComponent<LevelItemView>()) label->Init(record, target);
  copy->gameObject().SetActive(true);
  // Kept so that InitChapterData and OnDisable can destroy the label; a copy left out would
  // outlast its chapter.
  m_levelItemViewTrList.push_back(copy);
}

void ViewSelectStage::Close() {
  PopupPanel::Close();
  if (auto ui = UIManager::Instance()) ui->ChangeToMap("Main", EmSceneState::Castle, true);
}

void ViewSelectStage::OnDisable() {
  GlobalData::DestroyItemList(m_levelItemViewTrList);
}

void ViewSelectStage::OnDestroy() {
  // A newer window may already have taken the slot, and its reference must survive the end of this
  // one.
  if (Instance().Get() == this) Instance() = {};
}
