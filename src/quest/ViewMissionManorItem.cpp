/*
 * Runs one quest cell. Awake finds the child widgets and hooks the clicks; Init, Show or Refresh
 * then put a quest into it. All cells share one select delegate per client state: a click raises
 * the quest's id there, and every enabled cell answers in SetSelect by switching its own
 * highlight. Text and claim button are written only while the cell is enabled and has a quest.
 */
#include "quest/ViewMissionManorItem.h"

#include "core/ClientContext.h"
#include "data/LanguageString.h"
#include "data/QuestTables.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "quest/CMissionManage.h"
#include "quest/QuestDataExtent.h"
#include "quest/QuestTypes.h"
#include "ui/TsTools.h"

namespace {
struct SelectState {
  engine::Delegate<void(int)> selectChange;
};
}  // namespace

engine::Delegate<void(int)>& ViewMissionManorItem::SelectChange() {
  return ClientState<SelectState>().selectChange;
}

void ViewMissionManorItem::Awake() {
  m_desLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "DesLabel");
  if (auto select = transform().Find("Select"))
    m_select = engine::Ref<engine::GameObject>(&select->gameObject());
  widgets::UIEventListener::Get(gameObject())
      ->onClick.Add([this](engine::GameObject&) { OnClick(); })
      .Release();
  // Cells of other kinds stop here, so their m_receiveBtn stays empty and RefreshClaim does
  // nothing for them.
  if (m_missionCellType != MissionCellType::CompleteItem) return;
  m_rewardTr = transform().Find("Reward");
  if (auto button = transform().Find("ReceiveBtn")) {
    m_receiveBtn = engine::Ref<engine::GameObject>(&button->gameObject());
    widgets::UIEventListener::Get(*m_receiveBtn)
        ->onClick.Add([this](engine::GameObject&) { ReceiveOnClick(); })
        .Release();
  }
}

void ViewMissionManorItem::OnEnable() {
  // Set before Refresh, which returns at once while the flag is false.
  isEnable = true;
  Refresh();
  m_selectToken = SelectChange().Add(this, &ViewMissionManorItem::SetSelect);
}

void ViewMissionManorItem::OnDisable() {
  SelectChange().Remove(m_selectToken);
  m_selectToken = {};
  isEnable = false;
}

void ViewMissionManorItem::Refresh() {
  if (!m_questClientData || !isEnable) return;
  if (m_desLabel) {
    m_desLabel->SetText(QuestDataExtent::Descript(*m_questClientData));
    m_textOf = m_questClientData.get();
    m_textLanguage = static_cast<int>(LanguageString::languageType());
  }
  RefreshClaim();
}

void ViewMissionManorItem::Show(std::shared_ptr<QuestClientData> quest) {
  // Compared before Init moves the quest away. The test is on the object, not the id, so another
  // object for the same quest gets its text written again.
  const bool sameText = isEnable && quest && quest.get() == m_textOf &&
                        m_textLanguage == static_cast<int>(LanguageString::languageType());
  Init(std::move(quest));
  if (sameText) {
    RefreshClaim();
  } else {
    Refresh();
  }
}

// Needs a quest: Refresh checks for one first, and Show calls this directly only when its quest is
// not null.
void ViewMissionManorItem::RefreshClaim() {
  if (auto* button = m_receiveBtn.Get())
    button->SetActive(QuestDataExtent::GetMissionState(*m_questClientData) ==
                      static_cast<int>(MissionState::Complete));
}

void ViewMissionManorItem::SetSelect(int selectID) {
  if (m_select && m_questClientData) m_select->SetActive(selectID == m_questClientData->id);
}

void ViewMissionManorItem::OnClick() {
  // The click does not touch this cell's highlight; that follows from the delegate calling
  // SetSelect.
  if (m_questClientData && SelectChange().Count() > 0) SelectChange().Invoke(m_questClientData->id);
}

void ViewMissionManorItem::ReceiveOnClick() {
  if (!m_questClientData) return;
  engine::Debug::Log("ReceiveOnClick " + std::to_string(m_questClientData->id) + " " +
                     std::to_string(m_questClientData->reward));
  CMissionManage::SendReceiveAward(*m_questClientData, m_rewardTr.Get());
}
