// The equipment cells: an equipment's and a material's icon and quality frame, the effect row's
// stripe, and the type button that only logs.
#include <gtest/gtest.h>

#include <string>

#include "data/EquipmentTables.h"
#include "data/TableDefine.h"
#include "hero/EquipCells.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UISprite.h"
#include "tests/support/TableRows.h"

namespace {

// A cell object with the sprites "Icon" and "Quality" below it.
engine::Ref<engine::GameObject> CellObject() {
  auto cell = engine::GameObject::Create("Cell");
  // The tests assign no sprite to a cell themselves. They attach the cell component to this object
  // and then read m_icon and m_quality, so both children must exist under these names before
  // AddComponent runs.
  for (const char* name : {"Icon", "Quality"}) {
    auto child = engine::GameObject::Create(name);
    child->transform().SetParent(&cell->transform(), false);
    child->AddComponent<widgets::UISprite>();
  }
  return cell;
}

std::string Sprite(const engine::Ref<widgets::UISprite>& sprite) {
  return sprite ? sprite->spriteName() : "<none>";
}

TEST(EquipCells, AnEquipmentShowsItsIconAndTheQualityFrameTwoAbove) {
  auto row = std::make_shared<EquipmentData>();
  row->id = 41001;
  row->icon = "equip_41001";
  row->quality = 1;
  // Init takes an id here, so the row has to be in the equipment table first. The material cell
  // below is handed its row directly and needs no table.
  testsupport::SetTableRows(TableDefine::equipment, std::vector{row});
  auto cell = CellObject()->AddComponent<EquipmentBase>();
  cell->Refresh();  // no row yet: nothing changes
  EXPECT_EQ(Sprite(cell->m_icon), "");
  cell->Init(41001);
  cell->Refresh();
  EXPECT_EQ(Sprite(cell->m_icon), "equip_41001");
  // Quality 1 plus 2 gives the frame number 03.
  EXPECT_EQ(Sprite(cell->m_quality), "zhuangbei_img_03");
  cell->Init(-1);  // an empty cell keeps what it showed
  EXPECT_FALSE(cell->m_equipmentData);
  cell->Refresh();
  EXPECT_EQ(Sprite(cell->m_icon), "equip_41001");
}

TEST(EquipCells, AMaterialShowsItsQualityAsTheFrameName) {
  auto row = std::make_shared<EquipMaterialData>();
  row->id = 3101;
  row->icon = "mat_3101";
  row->quality = 3;
  auto cell = CellObject()->AddComponent<EquipMaterialBase>();
  cell->Init(row);
  cell->Refresh();
  EXPECT_EQ(Sprite(cell->m_icon), "mat_3101");
  // Quality 3 gives the plain name "3", with neither the offset nor the prefix of an equipment's
  // frame.
  EXPECT_EQ(Sprite(cell->m_quality), "3");
}

TEST(EquipCells, TheEffectRowsStripeAndTheTypeButtonsLog) {
  auto row = engine::GameObject::Create("Row");
  auto bg = engine::GameObject::Create("Bg");
  bg->transform().SetParent(&row->transform(), false);
  bg->AddComponent<widgets::UISprite>();
  auto content = row->AddComponent<EquipAttrGridContent>();
  // Hiding and then showing checks both directions: a call that did nothing would fail one of the
  // two expectations.
  content->SetIsShowBg(false);
  EXPECT_FALSE(bg->activeSelf());
  content->SetIsShowBg(true);
  EXPECT_TRUE(bg->activeSelf());

  // The capture must exist before the click, or the button's error would be logged with nothing
  // recording it.
  engine::LogCapture log;
  auto button = engine::GameObject::Create("Type");
  button->AddComponent<widgets::UIButton>();
  button->AddComponent<EquipTypeItem>();
  widgets::TouchDriver::Click(*button);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "EquipTypeItem"));
}

}  // namespace
