/*
 * Lets the player pick how many of one soldier or trap kind to dismiss and sends the request only
 * after a confirmation. Opening passes the kind, the starting choice and the maximum to Init,
 * which looks up the row, derives trainType and draws. From then on the selector writes its number
 * into m_selectCount, and the dismiss button reads it from there.
 */
#include "army/ViewDismissArmy.h"

#include <string>

#include "army/ArmyViewHelpers.h"
#include "army/CUserTrapManage.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

engine::Ref<ViewDismissArmy> ViewDismissArmy::ShowViewDismissArmy(int soliderID, int64_t selectCount,
                                                                  int64_t maxCount) {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  auto window = registry->ShowUINodes<ViewDismissArmy>(UIMANAGE_MUTEX::UIMANAGE_ViewDismissArmy,
                                                       ui ? ui->CenterAnchor() : nullptr, 5.0f);
  if (window) window->Init(soliderID, selectCount, maxCount);
  return window;
}

void ViewDismissArmy::CloseCityTrapRepair() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewDismissArmy, 5.0f);
}

void ViewDismissArmy::Awake() {
  const engine::Transform* root = &transform();
  m_icon = TsTools::FindChildCom<widgets::UISprite>(root, "BG/Soilder");
  m_nameLabel = TsTools::FindChildCom<widgets::UILabel>(root, "BG/NameLabel");
  m_ownLabel = TsTools::FindChildCom<widgets::UILabel>(root, "BG/Lab_OwnNum");
  m_countLabel = TsTools::FindChildCom<widgets::UILabel>(root, "BG/CountLabel");
  m_dismissBtn = TsTools::FindChildCom<widgets::UIButton>(root, "BG/DissmissBtn");
  m_multipleSelect = TsTools::FindChildCom<MultipleSelectBase>(root, "BG/MultipleSelect");
  if (m_dismissBtn) m_dismissBtn->onClick.Add(this, &ViewDismissArmy::DismissOnClick);
  // Set last, so RefreshUI does not use the widget fields before they have been looked up.
  isInit = true;
}

void ViewDismissArmy::Init(int soliderID, int64_t selectCount, int64_t maxCount) {
  m_soliderClientData = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, soliderID);
  m_selectCount = selectCount;
  m_maxCount = maxCount;
  // Types 1 to 4 are dismissed as soldiers and everything else as traps: type 3 gives Camp, type 5
  // gives Trap. A missing row counts as type 0 and so gives Trap, but DismissOnClick stops without
  // a row and sends nothing.
  const int type = m_soliderClientData ? m_soliderClientData->type : 0;
  trainType = type >= 1 && type <= 4 ? TrainType::Camp : TrainType::Trap;
  RefreshUI();
}

void ViewDismissArmy::RefreshUI() {
  // Before Awake the call draws nothing; the values Init stored stay in the fields for a later
  // call.
  if (!isInit) return;
  // Without a row the window hides itself instead of showing the previous kind. This test comes
  // before the enabling below, so a window with nothing to show is not switched on.
  if (!m_soliderClientData) {
    if (gameObject().activeSelf()) gameObject().SetActive(false);
    return;
  }
  if (!gameObject().activeSelf()) {
    gameObject().SetActive(true);  // enabling redraws
    return;
  }
  const SoldierClientData& row = *m_soliderClientData;
  if (m_icon) m_icon->SetSpriteName(std::to_string(row.id));
  army::SetText(m_nameLabel, LanguageString::GetLang(row.name));
  army::SetText(m_ownLabel, std::to_string(m_maxCount));
  army::SetText(m_countLabel, std::to_string(m_maxCount));
  // The callback tests its reference to the window first, because the selector keeps it beyond
  // this call.
  if (m_multipleSelect)
    m_multipleSelect->Init(m_selectCount, 0, m_maxCount,
                           [self = engine::Ref<ViewDismissArmy>(this)](int64_t n) {
                             if (self) self->m_selectCount = n;
                           });
}

void ViewDismissArmy::DismissOnClick() {
  // A choice of 0 opens no confirmation.
  if (m_selectCount <= 0 || !m_soliderClientData) return;
  // The count, id and type are copied now, so the request carries the number named in the
  // confirmation text even if the selector or another Init changes the fields while the question
  // is open.
  const int64_t count = m_selectCount;
  const int id = m_soliderClientData->id;
  const TrainType type = trainType;
  engine::Ref<ViewDismissArmy> self(this);
  // The first handler sends the request even if this window is gone by then, since only the
  // closing needs self; the second does nothing. The text also names the power given up, count
  // times the row's power in 64 bits: 200 of a kind with power 15 give 3000.
  ViewSureOption::ShowSureOption(
      [self, id, count, type] {
        CUserTrapManage::SendDismissArmy(id, count, type);
        if (self) self->Close();
      },
      [] {},
      StringUtils::Format(LanguageString::GetLang("trap_020"), count,
                          LanguageString::GetLang(m_soliderClientData->name),
                          count * static_cast<int64_t>(m_soliderClientData->power)),
      LanguageString::GetLang("trap_019"), LanguageString::GetLang("JZui_011"),
      LanguageString::GetLang("JZui_012"));
}
