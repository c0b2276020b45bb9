#include "hero/EquipCells.h"

#include "data/EquipmentTables.h"
#include "data/TableTool.h"
#include "hero/EquipTexts.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"

void EquipmentBase::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_icon = TsTools::FindChildCom<widgets::UISprite>(tr, "Icon");
  m_quality = TsTools::FindChildCom<widgets::UISprite>(tr, "Quality");
  m_drawnRow = nullptr;  // drawn before its widgets were found: nothing drawn yet
}

void EquipmentBase::Init(int equipID) {
  m_qeuipID = equipID;
  // The shared handle is taken only when the row changes: the row held keeps its address
  // taken, so an equal address is the same row.
  const EquipmentData* row = TableTool<EquipmentData>::FindTableDataRow(TableType::EquipMentData, equipID);
  if (row != m_equipmentData.get())
    m_equipmentData = TableTool<EquipmentData>::GetTableDataRow(TableType::EquipMentData, equipID);
}

void EquipmentBase::Refresh() {
  // Only this cell writes its two sprites, and the row held keeps its address taken: the same
  // row draws the same.
  if (!m_equipmentData || m_drawnRow == m_equipmentData.get()) return;
  m_drawnRow = m_equipmentData.get();
  if (m_icon) m_icon->SetSpriteName(m_equipmentData->icon);
  if (m_quality) m_quality->SetSpriteName(EquipTexts::QualitySprite(m_equipmentData->quality));
}

void EquipMaterialBase::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_icon = TsTools::FindChildCom<widgets::UISprite>(tr, "Icon");
  m_quality = TsTools::FindChildCom<widgets::UISprite>(tr, "Quality");
}

void EquipMaterialBase::Init(int equipMaterialID) {
  m_qeuipMaterialID = equipMaterialID;
  m_equipMaterialData =
      TableTool<EquipMaterialData>::GetTableDataRow(TableType::EquipMaterialData, equipMaterialID);
}

void EquipMaterialBase::Refresh() {
  if (!m_equipMaterialData) return;
  if (m_icon) m_icon->SetSpriteName(m_equipMaterialData->icon);
  if (m_quality) m_quality->SetSpriteName(std::to_string(m_equipMaterialData->quality));
}

void EquipAttrGridContent::SetIsShowBg(bool show) {
  if (!_bg) _bg = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Bg");
  if (_bg) _bg->gameObject().SetActive(show);
}

void EquipTypeItem::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_btn = engine::Ref<widgets::UIButton>(gameObject().GetComponent<widgets::UIButton>());
  if (m_btn) m_btn->onClick.Add(this, &EquipTypeItem::OnClick);
}

void EquipTypeItem::OnClick() {
  engine::Debug::LogError("EquipTypeItem");
}
