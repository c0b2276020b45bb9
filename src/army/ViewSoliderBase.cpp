/*
 * Draws one soldier or trap row and redraws it on army and trap changes while the cell is enabled.
 * The base Init only stores the row and RefreshUI draws it, so a row given to an enabled cell
 * appears at the next refresh. Derived cells override RefreshUI and call the base version first;
 * as it is virtual, the handlers registered by the base redraw the derived parts too. The count
 * comes from the trap store or the army list, depending on the row's kind.
 */
#include "army/ViewSoliderBase.h"

#include <string>

#include "army/ArmyViewHelpers.h"
#include "army/CUserTrapManage.h"
#include "army/ViewDismissArmy.h"
#include "army/ViewTrainSoldierOld.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "ui/TsTools.h"

// ---- ViewSoliderBase ----

void ViewSoliderBase::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_icon = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Type");
  m_nameLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Name");
  m_ownerCount = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_OwnNum");
}

void ViewSoliderBase::OnEnable() {
  // Catches up with what changed while the cell was disabled, since no army or trap change reaches
  // it then.
  RefreshUI();
  CUserTrapManage::TrapChangeCallBack().Add(this, &ViewSoliderBase::OnTrapChange);
  GlobalData::onChangeArmy().Add(this, &ViewSoliderBase::ArmyChange);
}

void ViewSoliderBase::OnDisable() {
  // Null never equals the address of a row, so the comparison in RefreshUI fails at the next
  // enable even for the same row.
  m_drawnRow = nullptr;
  CUserTrapManage::TrapChangeCallBack().Remove(this, &ViewSoliderBase::OnTrapChange);
  GlobalData::onChangeArmy().Remove(this, &ViewSoliderBase::ArmyChange);
}

void ViewSoliderBase::RefreshUI() {
  if (!m_soliderClientData) return;
  // The icon and name change only with the row or the language (a trap or army change while
  // shown redraws the count); each showing draws them afresh.
  if (m_drawnRow != m_soliderClientData.get() || m_drawnLanguage != LanguageString::languageType()) {
    if (m_icon) m_icon->SetSpriteName(m_soliderClientData->icon);
    army::SetText(m_nameLabel, LanguageString::String(m_soliderClientData->name));
    // The bare address serves only for comparison and is never read through; the shared pointer is
    // what keeps the row alive.
    m_drawnRow = m_soliderClientData.get();
    m_drawnLanguage = LanguageString::languageType();
  }
  army::SetText(m_ownerCount, std::to_string(GetCount()));
}

int64_t ViewSoliderBase::GetCount() const {
  // Without a row this falls through to GetArmyCount, which then returns 0.
  if (m_soliderClientData && SoldierClientDataExtend::IsTrap(*m_soliderClientData)) return GetTrapCount();
  return GetArmyCount();
}

int64_t ViewSoliderBase::GetTrapCount() const {
  if (!m_soliderClientData) return 0;
  // The store holds one record per trap id: looked up by key.
  const response::UserTrap* trap = CUserTrapManage::GetTrap(m_soliderClientData->id);
  return trap ? trap->trapamount() : 0;
}

int64_t ViewSoliderBase::GetArmyCount() const {
  if (!m_soliderClientData) return 0;
  // The first record with the id decides: 120 free and 30 hiding give 150. The record's wounded
  // are not part of the sum.
  for (const auto& army : GlobalData::LstArmy())
    if (army.armyid() == m_soliderClientData->id) return army.freecount() + army.hiding();
  return 0;
}

// ---- ViewSoliderTrain ----

void ViewSoliderTrain::Awake() {
  ViewSoliderBase::Awake();
  m_fightLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Fight");
  m_salaryLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Salary");
  m_weightLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Weight");
  m_disMissBtn = TsTools::FindChildCom<widgets::UIButton>(&transform(), "DismissBtn");
  m_disLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "DismissBtn/Label");
  if (m_disMissBtn) m_disMissBtn->onClick.Add(this, &ViewSoliderTrain::DisMissOnClick);
}

void ViewSoliderTrain::RefreshUI() {
  ViewSoliderBase::RefreshUI();
  // The base version returns early without a row, but that does not end this method, so the check
  // is needed again before the dereference.
  if (!m_soliderClientData) return;
  const SoldierClientData& row = *m_soliderClientData;
  const bool trap = SoldierClientDataExtend::IsTrap(row);
  army::SetText(m_fightLabel, LanguageString::GetLang("TYgjc_001") + std::to_string(row.power));
  army::SetText(m_salaryLabel, LanguageString::GetLang("SBinfo_003") + std::to_string(row.upkeep));
  army::SetText(m_weightLabel, LanguageString::GetLang("SBinfo_004") + std::to_string(row.load));
  // Upkeep and load are hidden for a trap and shown again for a soldier, because Init can give the
  // same cell a row of the other kind.
  if (m_salaryLabel) army::ShowObject(engine::Ref<engine::GameObject>(&m_salaryLabel->gameObject()), !trap);
  if (m_weightLabel) army::ShowObject(engine::Ref<engine::GameObject>(&m_weightLabel->gameObject()), !trap);
  army::SetText(m_disLabel, LanguageString::GetLang(trap ? "trap_009" : "SBbutton_003"));
}

void ViewSoliderTrain::DisMissOnClick() {
  if (!m_soliderClientData) return;
  // The count is read at the click through GetCount, so it is current and works for traps and
  // soldiers alike.
  const int64_t owned = GetCount();
  if (owned <= 0) return;
  ViewDismissArmy::ShowViewDismissArmy(m_soliderClientData->id, 0, owned);
}

// ---- ViewSoliderTrainTrap ----

void ViewSoliderTrainTrap::Awake() {
  ViewSoliderBase::Awake();
  m_itemBtn = gameObject().GetComponent<widgets::UIButton>();
  if (m_itemBtn) m_itemBtn->onClick.Add([this] { ItemOnClick(); }).Release();
  m_Lock = army::ObjectAt(transform(), "Lock");
}

void ViewSoliderTrainTrap::Init(std::shared_ptr<SoldierClientData> row) {
  ViewSoliderBase::Init(std::move(row));
  // The parameter was moved from in the line above, so only the member may be read here. Without a
  // row the earlier unlock level stays.
  if (m_soliderClientData) maxUnlockTier = GlobalData::GetMaxUnLockArmyLevel(m_soliderClientData->type);
}

void ViewSoliderTrainTrap::RefreshUI() {
  ViewSoliderBase::RefreshUI();
  // The last digit of the id is the level. For id 53 an unlocked level of 2 shows the lock, since
  // 2 < 3, and a level of 3 hides it.
  if (m_soliderClientData) army::ShowObject(m_Lock, maxUnlockTier < m_soliderClientData->id % 10);
}

void ViewSoliderTrainTrap::TrapChange() {
  // Handing the stored row back to Init copies the shared pointer, so the row survives its own
  // reassignment while the unlock level is read again.
  Init(m_soliderClientData);
  RefreshUI();
}

void ViewSoliderTrainTrap::ItemOnClick() {
  if (!m_soliderClientData) return;
  // The callback can run long after the click, when this row may have been destroyed, so it tests
  // the reference before calling.
  engine::Ref<ViewSoliderTrainTrap> self(this);
  ViewTrainSoldierOld::ShowViewTrainSoldier(m_soliderClientData, TrainType::Trap, [self] {
    if (self) self->CloseTrainCallBack();
  });
}
