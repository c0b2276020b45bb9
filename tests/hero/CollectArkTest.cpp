// The collection ark and the equipment detail window: slots up to the equipment space with the
// lock row after them, the type filter, the closed diamond tab, the materials page; the detail
// window's drawing, its upgrade to the next quality, and a dismantle that takes the piece out of
// the store, the ark and the window.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/LanguageString.h"
#include "hero/CMaterialManage.h"
#include "hero/ViewEquipmentCollectArk.h"
#include "hero/ViewEquipmentDetails.h"
#include "hero/ViewFoundryEquipment.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UISprite.h"
#include "player/ViewUseItemOption.h"
#include "tests/hero/EquipmentFixture.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace equiptest;

constexpr auto kDetails = UIMANAGE_MUTEX::UIMANAGE_ViewEquipmentInlay;

// Pieces 1 to 7 of rows 1001 to 1007 (type 1, except 1003 and 1006 of type 3), given newest first.
std::vector<std::pair<int, int>> SevenPieces() {
  return {{1, 1005}, {2, 1001}, {3, 1007}, {4, 1003}, {5, 1002}, {6, 1006}, {7, 1004}};
}

class CollectArkTest : public testing::Test, public EquipmentFixture {
 protected:
  void SetUp() override {
    SetEquipmentRows({Row(1001, 1, 1, 1), Row(1002, 2, 1, 1), Row(1003, 3, 3, 1), Row(1004, 4, 1, 1),
                      Row(1005, 5, 1, 1), Row(1006, 6, 3, 1), Row(1007, 7, 1, 1)});
  }
  engine::Ref<ViewEquipmentCollectArk> OpenArk() {
    auto ark = ViewEquipmentCollectArk::ShowViewEquipmentCollectArk();
    Frame();
    return ark;
  }
  engine::Ref<CollectArkEquipment> Page(const ViewEquipmentCollectArk& ark) const {
    return ark.m_typePanelList[0]->gameObject().GetComponent<CollectArkEquipment>();
  }
  // Per row copy of the grid (not being destroyed): its slots' item ids, -1 for an empty slot,
  // 0 for a hidden one; "lock" rows as {}.
  static std::vector<std::vector<int>> Rows(const CollectArkEquipment& page) {
    std::vector<std::vector<int>> rows;
    for (const auto& copy : page.m_cacheTrList) {
      std::vector<int> slots;
      for (int k = 0; copy->gameObject().name() != "Lock(Clone)" && k < copy->childCount(); ++k) {
        auto slot = copy->GetChild(k);
        auto item = slot->gameObject().GetComponent<EquipmentArkItem>();
        slots.push_back(!slot->gameObject().activeSelf() ? 0
                        : item->m_equipmentCell          ? item->m_equipmentCell->ItemID()
                                                         : -1);
      }
      rows.push_back(slots);
    }
    return rows;
  }
};

TEST_F(CollectArkTest, SlotsRunToTheSpaceByItemIdAndTheLockRowFollows) {
  ASSERT_TRUE(LogInWith(SevenPieces(), 10));
  auto ark = OpenArk();
  ASSERT_TRUE(ark);
  auto page = Page(*ark);
  EXPECT_EQ(Rows(*page), (std::vector<std::vector<int>>{
                             {1001, 1002, 1003, 1004}, {1005, 1006, 1007, -1}, {-1, -1, 0, 0}, {}}));
  const auto lock = page->m_cacheTrList.back();
  EXPECT_EQ(lock->gameObject().name(), "Lock(Clone)");
  EXPECT_EQ(lock->GetSiblingIndex(), page->m_gridTr->childCount() - 1);
  // An empty slot hides its icon and gems; a filled one clears its gems.
  auto empty = page->m_cacheTrList[1]->GetChild(3)->gameObject().GetComponent<EquipmentArkItem>();
  EXPECT_FALSE(empty->m_icon->gameObject().activeSelf());
  EXPECT_FALSE(empty->m_diamondParent->gameObject().activeSelf());
  auto filled = page->m_cacheTrList[0]->GetChild(0)->gameObject().GetComponent<EquipmentArkItem>();
  EXPECT_TRUE(filled->m_icon->gameObject().activeSelf());
  EXPECT_EQ(filled->m_diamondIconList.size(), 4u);
  EXPECT_EQ(filled->m_diamondIconList[0]->spriteName(), "");

  // A space pushed while the page is shown rebuilds the slots from the list it holds.
  CUserEquipmentManager::SetEquipSpace(0);
  EXPECT_EQ(Rows(*page), (std::vector<std::vector<int>>{{}}));
  CUserEquipmentManager::SetEquipSpace(5);
  EXPECT_EQ(Rows(*page), (std::vector<std::vector<int>>{{1001, 1002, 1003, 1004}, {1005, 0, 0, 0}, {}}));
}

TEST_F(CollectArkTest, TheFilterKeepsOneTypeAndNoConditionShowsAllAgain) {
  ASSERT_TRUE(LogInWith(SevenPieces(), 12));
  auto page = Page(*OpenArk());
  ASSERT_EQ(page->filterDataList.size(), 6u);
  EXPECT_EQ(page->filterDataList[2].Key, 3);
  EXPECT_EQ(page->filterDataList[2].Name, LanguageString::GetLang("equip_type_3"));
  page->FilterCallBack(3, "Greaves");
  EXPECT_EQ(page->m_filterSelectLabel->text(), "Greaves");
  EXPECT_EQ(Rows(*page),
            (std::vector<std::vector<int>>{{1003, 1006, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {}}));
  page->FilterCallBack(-1, "");
  EXPECT_EQ(page->m_filterSelectLabel->text(), LanguageString::GetLang("ui_armorfactory_63"));
  EXPECT_EQ(page->m_equipmentCellList.size(), 7u);
}

TEST_F(CollectArkTest, ARefreshWithFewerPiecesOrPlacesLeavesNothingOfTheLastOneShown) {
  ASSERT_TRUE(LogInWith(SevenPieces(), 12));
  auto page = Page(*OpenArk());
  // The grid's rows that are shown and not on their way out: the page's copies only.
  const auto shownRows = [&] {
    int shown = 0;
    for (int i = 0; i < page->m_gridTr->childCount(); ++i) {
      const auto row = page->m_gridTr->GetChild(i);
      if (row->gameObject().activeSelf() &&
          std::find(page->m_cacheTrList.begin(), page->m_cacheTrList.end(), row) != page->m_cacheTrList.end())
        ++shown;
    }
    return shown;
  };
  const auto slot = [&](std::size_t row, int k) {
    return page->m_cacheTrList[row]->GetChild(k)->gameObject().GetComponent<EquipmentArkItem>();
  };
  page->FilterCallBack(3, "Greaves");  // two pieces where seven were
  for (const int k : {2, 3}) {
    SCOPED_TRACE(k);
    EXPECT_FALSE(slot(0, k)->m_icon->gameObject().activeSelf());
    EXPECT_FALSE(slot(0, k)->m_quality->gameObject().activeSelf());
    EXPECT_FALSE(slot(0, k)->m_diamondParent->gameObject().activeSelf());
  }
  EXPECT_FALSE(slot(1, 0)->m_icon->gameObject().activeSelf());
  EXPECT_EQ(slot(0, 1)->m_equipmentData->id, 1006);
  EXPECT_EQ(slot(0, 1)->m_quality->spriteName(), "zhuangbei_img_03");

  CUserEquipmentManager::SetEquipSpace(3);  // one row, its last slot hidden
  EXPECT_EQ(shownRows(), 2);                // the row and the lock row
  EXPECT_EQ(Rows(*page), (std::vector<std::vector<int>>{{1003, 1006, -1, 0}, {}}));
  page->FilterCallBack(-1, "");
  CUserEquipmentManager::SetEquipSpace(8);  // the hidden slot and a second row come back
  EXPECT_EQ(Rows(*page),
            (std::vector<std::vector<int>>{{1001, 1002, 1003, 1004}, {1005, 1006, 1007, -1}, {}}));
  EXPECT_TRUE(slot(1, 2)->m_icon->gameObject().activeSelf());
  EXPECT_EQ(slot(1, 2)->m_icon->spriteName(), "equip_1007");
  EXPECT_EQ(shownRows(), 3);
  EXPECT_EQ(page->m_cacheTrList.back()->GetSiblingIndex(), page->m_gridTr->childCount() - 1);
  Frame();
  EXPECT_EQ(page->m_gridTr->childCount(), 3);  // the row given up is gone with the frame
}

TEST_F(CollectArkTest, TheDiamondTabIsClosedAndKeepsTheTab) {
  ASSERT_TRUE(LogInWith(SevenPieces(), 10));
  auto ark = OpenArk();
  ark->CategoryOnClick(2);
  EXPECT_EQ(ark->m_selectType, ViewEquipmentCollectArk::TypeEnum::Material);
  ark->CategoryOnClick(1);
  EXPECT_EQ(HudTexts(), (std::vector{LanguageString::GetLang("LS_003")}));
  EXPECT_EQ(ark->m_selectType, ViewEquipmentCollectArk::TypeEnum::Material);
  EXPECT_FALSE(ark->m_typePanelList[1]->gameObject().activeSelf());
  EXPECT_TRUE(ark->m_typePanelList[2]->gameObject().activeSelf());
  EXPECT_TRUE(ark->mailTypeBtnList[2].m_select->gameObject().activeSelf());
  ViewEquipmentCollectArk::CloseViewFoundryEquipment();
  Frame();
  ark = OpenArk();  // the same window shows again on the tab last chosen
  EXPECT_EQ(ark->m_selectType, ViewEquipmentCollectArk::TypeEnum::Material);
  EXPECT_TRUE(ark->m_typePanelList[2]->gameObject().activeSelf());
  EXPECT_FALSE(ark->m_typePanelList[0]->gameObject().activeSelf());
}

TEST_F(CollectArkTest, TheMaterialPageListsEachMaterialWithItsCountAndName) {
  ASSERT_TRUE(LogInWith({}, 10, {{kIronOre, 5}, {kLeather, 2}}));
  auto ark = OpenArk();
  ark->CategoryOnClick(2);
  Frame();
  auto page = ark->m_typePanelList[2]->gameObject().GetComponent<CollectArkMaterial>();
  ASSERT_EQ(page->m_cacheTrList.size(), 2u);
  auto first = page->m_cacheTrList[0]->gameObject().GetComponent<MaterialtArkItem>();
  EXPECT_EQ(first->m_countLabel->text(), "2");  // newest first: the leather
  EXPECT_EQ(first->m_nameLabel->text(), LanguageString::GetLang("material_name_32"));
  page->AcquireMaterialOnClick();
  EXPECT_TRUE(Shown(UIMANAGE_MUTEX::UIMANAGE_ViewBuyItem));
}

TEST_F(CollectArkTest, TheLockRowsDialogSaysTheExtensionIsNotOpenYet) {
  ASSERT_TRUE(LogInWith({}, 0));
  auto page = Page(*OpenArk());
  EXPECT_EQ(Rows(*page), (std::vector<std::vector<int>>{{}}));  // space 0: only the lock row
  page->m_cacheTrList.back()->gameObject().GetComponent<widgets::UIButton>()->OnClick();
  auto dialog = Window<ViewUseItemOption>(UIMANAGE_MUTEX::ViewUseItemOption);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->m_price, 300);  // the sample item 250010
  dialog->UseCallBack();
  dialog->BuyUseCallBack();
  const std::string closed = "[ff0000]" + LanguageString::GetLang("LS_003") + "[-]";
  EXPECT_EQ(HudTexts(), (std::vector{closed, closed}));
}

TEST_F(CollectArkTest, TheDetailWindowDrawsThePieceAndUpgradesToItsGroupsNextQuality) {
  ASSERT_TRUE(LogInWith({{1, 1103}, {2, 1203}, {3, 1105}}, 10));
  SetEquipmentRows({Row(1101, 11, 2, 1), Row(1103, 11, 2, 3, 18, "", "101|500,7"), Row(1104, 11, 2, 4),
                    Row(1105, 11, 2, 5), Row(1203, 12, 1, 3)});
  auto view = ViewEquipmentDetails::ShowViewEquipmentInlay(CUserEquipmentManager::GetEquipMent(1));
  Frame();
  EXPECT_EQ(view->m_qualityIcon->spriteName(), "zhuangbei_img_05");
  EXPECT_EQ(view->m_leaderLevelLabel->text(),
            LanguageString::GetLang("TS_tip_016") + "18[" + LanguageString::GetLang("equip_type_2") + "]");
  std::vector<std::string> effects;
  int sockets = 0;
  for (const auto& copy : view->m_cacheTrList) {
    if (copy->gameObject().name() == "DiamondItem(Clone)") ++sockets;
    if (copy->gameObject().name() == "BuffItem(Clone)") effects.push_back(TextAt(*copy, "BuffLabel"));
  }
  EXPECT_EQ(sockets, 4);
  EXPECT_EQ(effects, (std::vector{LanguageString::GetLang("buff_name_101") + "+500"}));

  view->UpBtnOnClick();
  auto forge = Window<ViewFoundryEquipment>(UIMANAGE_MUTEX::UIMANAGE_ViewFoundryEquipment);
  ASSERT_TRUE(forge);
  EXPECT_EQ(forge->m_forgeType, ForgeType::Up);
  EXPECT_EQ(forge->m_equipmentData->id, 1104);
  EXPECT_EQ(forge->m_userequipment.equipid(), 1);
  ViewFoundryEquipment::CloseViewFoundryEquipment();
  Frame();
  // Neither the top quality nor a piece whose group has no row above it opens the forge.
  for (const int piece : {3, 2}) {
    SCOPED_TRACE(piece);
    ViewEquipmentDetails::ShowViewEquipmentInlay(CUserEquipmentManager::GetEquipMent(piece))->UpBtnOnClick();
    Frame();
    EXPECT_FALSE(Shown(UIMANAGE_MUTEX::UIMANAGE_ViewFoundryEquipment));
  }
}

TEST_F(CollectArkTest, ADismantleAsksFirstThenTakesThePieceOutOfTheArkAndClosesItsWindow) {
  ASSERT_TRUE(LogInWith(SevenPieces(), 10));
  auto ark = OpenArk();
  auto page = Page(*ark);
  page->m_cacheTrList[0]->GetChild(1)->gameObject().GetComponent<EquipmentArkItem>()->BtnOnClick();  // 1002
  Frame();
  auto view = Window<ViewEquipmentDetails>(kDetails);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->m_equipmentCell->EquipID(), 5);
  view->DismantleOnClick();
  auto question = Window<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(question);
  question->CancelCallBack();
  Settle();
  EXPECT_TRUE(Packets(405).empty());
  view->DismantleOnClick();
  ASSERT_TRUE(Sent(405, [&] { Window<ViewSureOption>(UIMANAGE_MUTEX::SureOption)->SureCallBack(); }));
  ASSERT_TRUE(StepUntil([] { return CUserEquipmentManager::GetEquipMent(5) == nullptr; }));
  Frame();
  EXPECT_FALSE(Shown(kDetails));
  EXPECT_EQ(Decode<request::EquipmentReq>(Packets(405).back()).equipmentid(), 5);
  ark->CategoryOnClick(2);  // the page shows the store again when it is shown again
  ark->CategoryOnClick(0);
  Frame();
  EXPECT_EQ(Rows(*page)[0], (std::vector{1001, 1003, 1004, 1005}));
}

}  // namespace
