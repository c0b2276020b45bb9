// The shared cells of the equipment windows: one equipment or one material by icon and quality
// frame (bases of the collection ark's cells), a key and value effect row with a switchable
// background stripe, and the button cell of an equipment type.
#pragma once

#include <memory>

#include "platform/engine/GameObject.h"
#include "ui/StatisticsRows.h"

namespace widgets {
class UIButton;
class UISprite;
}  // namespace widgets
class EquipmentData;
class EquipMaterialData;

// One equipment: icon "Icon", quality frame "Quality" ("zhuangbei_img_0{quality + 2}").
class EquipmentBase : public engine::Behaviour {
 public:
  EquipmentBase() = default;
  EquipmentBase(const EquipmentBase& other) : engine::Behaviour(other) {}  // finds its own widgets

  // The equipment row of the id (null without one; -1 for an empty cell).
  void Init(int equipID);
  void Init(std::shared_ptr<EquipmentData> equipmentData) { m_equipmentData = std::move(equipmentData); }
  // Icon and quality frame of the row; nothing without a row.
  virtual void Refresh();

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UISprite> m_icon;
  engine::Ref<widgets::UISprite> m_quality;
  int m_qeuipID = 0;                               // the id last given to Init
  std::shared_ptr<EquipmentData> m_equipmentData;  // its row, or null

 protected:
  void Awake() override;  // a subclass's Awake calls this one first

 private:
  const EquipmentData* m_drawnRow = nullptr;  // the row the sprites show
};

// One equipment material: icon "Icon", quality frame "Quality" (the quality in decimal).
class EquipMaterialBase : public engine::Behaviour {
 public:
  EquipMaterialBase() = default;
  EquipMaterialBase(const EquipMaterialBase& other) : engine::Behaviour(other) {}

  void Init(int equipMaterialID);
  void Init(std::shared_ptr<EquipMaterialData> equipMaterialData) {
    m_equipMaterialData = std::move(equipMaterialData);
  }
  virtual void Refresh();

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UISprite> m_icon;
  engine::Ref<widgets::UISprite> m_quality;
  int m_qeuipMaterialID = 0;
  std::shared_ptr<EquipMaterialData> m_equipMaterialData;

 protected:
  void Awake() override;
};

// A key and value row of an effect list ("Lab_Key", "Lab_Value") with a stripe "Bg".
class EquipAttrGridContent : public StatisticsGridContent {
 public:
  EquipAttrGridContent() = default;
  EquipAttrGridContent(const EquipAttrGridContent& other) : StatisticsGridContent(other) {}

  void SetIsShowBg(bool show);

 private:
  engine::Ref<widgets::UISprite> _bg;  // found on first use
};

// The button cell of an equipment type; a click only logs "EquipTypeItem".
class EquipTypeItem : public engine::Behaviour {
 public:
  EquipTypeItem() = default;
  EquipTypeItem(const EquipTypeItem& other) : engine::Behaviour(other) {}

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UIButton> m_btn;

 protected:
  void Awake() override;

 private:
  void OnClick();
};
