/*
 * Lists the kinds of soldier now hidden, with a count for each. Init copies the matching army
 * records and RefreshUI turns them into rows, so the two run in that order. Later army changes do
 * not reach the panel until Init runs again.
 */
#include "army/ViewShelteringDetails.h"

#include <string>

#include "army/ArmyViewHelpers.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "data/SoldierTables.h"
#include "data/TableTool.h"
#include "ui/TsTools.h"

void ViewShelteringDetails::Awake() {
  m_grid = transform().Find("ScrollView/ArmyGrid");
  m_closeBtn = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_Close");
  if (m_closeBtn) m_closeBtn->onClick.Add(this, &ViewShelteringDetails::CloseOnClick);
}

void ViewShelteringDetails::OnEnable() {
  Init();
  RefreshUI();
}

void ViewShelteringDetails::OnDisable() {
  GlobalData::DestroyItemList(createItemList);
}

void ViewShelteringDetails::Init() {
  m_armyList.clear();
  for (const auto& stack : GlobalData::LstArmy())
    if (stack.hiding() > 0) m_armyList.push_back(stack);
}

void ViewShelteringDetails::RefreshUI() {
  if (!m_grid || m_grid->childCount() < 2) return;
  // Taken before the loop: each copy goes in at index 1, where GetChild would then find a row
  // instead of the template. Records A, B, C end up as C, B, A.
  const engine::Ref<engine::Transform> templateTr = m_grid->GetChild(1);
  for (const auto& stack : m_armyList) {
    auto copy = engine::Object::Instantiate(engine::Ref<engine::GameObject>(&templateTr->gameObject()));
    if (!copy) continue;
    GlobalData::AddChild(m_grid.Get(), &copy->transform(), false, 1);
    const engine::Ref<engine::Transform> row(&copy->transform());
    // Recorded before the labels are filled, so OnDisable also destroys a row whose kind has no
    // table entry.
    createItemList.push_back(row);
    copy->SetActive(true);
    if (const auto kind =
            TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, stack.armyid()))
      army::SetText(TsTools::FindChildCom<widgets::UILabel>(row.Get(), "NameLabel"),
                    LanguageString::String(kind->name));
    army::SetText(TsTools::FindChildCom<widgets::UILabel>(row.Get(), "CountLabel"),
                  std::to_string(stack.hiding()));
  }
}

void ViewShelteringDetails::Show(bool value) {
  if (gameObject().activeSelf() != value) gameObject().SetActive(value);
}
