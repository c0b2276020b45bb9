// The equipment catalogues and their condition dialog: the prompt before a choice, the type tab
// that also chooses gold, the sort by the lord's level, the condition on one effect, the suits'
// pieces by quality, and the cards with their materials and forge button.
#include <gtest/gtest.h>

#include "data/LanguageString.h"
#include "hero/ViewEquipBase.h"
#include "hero/ViewEquipmentPreview.h"
#include "hero/ViewFoundryEquipment.h"
#include "net/proto/common.pb.h"
#include "net/proto/response.pb.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/UIToggle.h"
#include "player/CItemManage.h"
#include "player/CUserGeneralManage.h"
#include "tests/hero/EquipmentFixture.h"

namespace {

using namespace equiptest;

// These are the toggles' TabType numbers, not table values. A quality tab lies 60 above the
// quality it lists: 65 shows quality 5, 64 quality 4 and 63 quality 3. Tab 51 shows type 1.
constexpr int kType1 = 51;
constexpr int kGold = 65;
constexpr int kBlue = 63;

// Looks through the direct children of the named node and passes over those without a toggle. The
// result is null when the node or the tab is not there, so a caller has to check it or be sure of
// the tab.
engine::Ref<widgets::UIToggle> Tab(const engine::Transform& window, const char* parent, int tab) {
  auto node = window.Find(parent);
  for (int i = 0; node && i < node->childCount(); ++i) {
    auto toggle = node->GetChild(i)->gameObject().GetComponent<widgets::UIToggle>();
    if (toggle && toggle->TabType == tab) return toggle;
  }
  return {};
}

// The cards of the catalogue's table that are not being destroyed, in child order.
std::vector<engine::Ref<ViewEquipBase_DuanzaoPreview>> Cards(const EquipmentPreviewBase& window) {
  std::vector<engine::Ref<ViewEquipBase_DuanzaoPreview>> cards;
  const engine::Transform& table = window._tabEquips->transform();
  for (int i = 0; i < table.childCount(); ++i)
    if (auto card = table.GetChild(i)->gameObject().GetComponent<ViewEquipBase_DuanzaoPreview>())
      cards.push_back(card);
  return cards;
}

// The ids come in the order the cards are laid out, so one comparison checks both which pieces are
// listed and how they are sorted.
std::vector<int> CardIds(const EquipmentPreviewBase& window) {
  std::vector<int> ids;
  for (const auto& card : Cards(window)) ids.push_back(card->_data->id);
  return ids;
}

class EquipmentCatalogueTest : public testing::Test, public EquipmentFixture {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a login.
    ASSERT_TRUE(LogInWith({}, 10));
    ViewMessagePanel::Show();
    response::UserGeneral lord;
    // Level 20 is the mark that the sort by the lord's level measures the pieces against.
    lord.set_level(20);
    CUserGeneralManage::UserGeneral() = lord;
  }
  engine::Ref<ViewEquipmentPreviewAll> OpenAll() {
    auto view = ViewEquipmentPreviewAll::ShowView();
    Frame();
    Frame();
    return view;
  }
  // Setting the toggle stands for the player's tap, and the frames let the list follow before it
  // is read. A missing tab ends this helper but not the calling test, which goes on with the list
  // unchanged.
  void Pick(const engine::Transform& window, const char* parent, int tab) {
    auto toggle = Tab(window, parent, tab);
    ASSERT_TRUE(toggle) << tab;
    toggle->Set(true);
    Frame();
    Frame();
  }
};

TEST_F(EquipmentCatalogueTest, ATypeChoosesGoldAndTheSortFollowsTheLordsLevel) {
  // Type 1 at gold, in table order: lord levels 18, 25, 5, 22, 20; two other pieces.
  SetEquipmentRows({Row(1, 1, 1, 5, 18), Row(2, 2, 1, 5, 25), Row(3, 3, 1, 5, 5), Row(4, 4, 1, 4, 20),
                    Row(5, 5, 1, 5, 22), Row(6, 6, 2, 5, 20), Row(7, 7, 1, 5, 20)});
  auto view = OpenAll();
  EXPECT_EQ(view->_labNoTypeTips->text(), LanguageString::GetLang("ui_armorfactory_38"));
  EXPECT_TRUE(CardIds(*view).empty());
  // Only the type is picked here, yet the gold tab must come on with it. Piece 4 is then left out
  // for its quality and piece 6 for its type.
  Pick(view->transform(), "type", kType1);
  EXPECT_TRUE(Tab(view->transform(), "quality", kGold)->value());
  EXPECT_EQ(view->_curQuality, kGold);
  EXPECT_EQ(view->_labNoTypeTips->text(), "");
  EXPECT_EQ(CardIds(*view), (std::vector{2, 5, 7, 1, 3}));  // 25, 22, 20, 18, 5
  // Pieces the lord can already wear come first, highest level first, and those above him follow,
  // nearest first. Piece 7 at exactly 20 counts as wearable and leads.
  view->_togSortLev->Set(true);
  Frame();
  EXPECT_EQ(CardIds(*view), (std::vector{7, 1, 3, 5, 2}));  // 20, 18, 5, then 22, 25
  // The type stays chosen when the quality changes, so piece 4 is the single match of type 1 and
  // quality 4.
  Pick(view->transform(), "quality", 64);
  EXPECT_EQ(CardIds(*view), (std::vector{4}));
}

TEST_F(EquipmentCatalogueTest, AConditionNarrowsTheListAndHighlightsItsEffect) {
  SetEquipmentRows({Row(1, 1, 1, 5, 5, "", "101|500,102|3"), Row(2, 2, 1, 5, 6, "", "102|4"),
                    Row(3, 3, 1, 5, 7, "", "101|200")});
  auto view = OpenAll();
  view->ConditionOnClick();  // no type yet: a message, no dialog
  EXPECT_EQ(Messages(), (std::vector{LanguageString::GetLang("ui_armorfactory_38")}));
  EXPECT_FALSE(Window<ViewEquipmentFilter>(UIMANAGE_MUTEX::UIMANAGE_ViewEquipmentFilter));
  Pick(view->transform(), "type", kType1);
  ASSERT_EQ(view->_lstFilterData.size(), 3u);  // the sample constant: 101, 102 and 103
  EXPECT_EQ(view->_lstFilterData[1].Key, 102);
  EXPECT_EQ(view->_lstFilterData[1].Name, LanguageString::GetLang("buff_name_102"));

  // The dialog builds its entries from this list, so two made-up names give known labels and a
  // known count.
  view->_lstFilterData = {{101, "Attack"}, {102, "Load"}};
  view->ConditionOnClick();
  Frame();
  Frame();
  auto dialog = Window<ViewEquipmentFilter>(UIMANAGE_MUTEX::UIMANAGE_ViewEquipmentFilter);
  ASSERT_TRUE(dialog);
  const engine::Transform& grid = dialog->_grid->transform();
  ASSERT_EQ(grid.childCount(), 3);  // the entry for no condition, then the choices
  EXPECT_EQ(TextAt(*grid.GetChild(0), "Lab_Key"), LanguageString::GetLang("ui_armorfactory_54"));
  EXPECT_EQ(TextAt(*grid.GetChild(2), "Lab_Key"), "Load");
  // Child 0 is the entry for no condition, which puts the first choice, 101, at index 1.
  grid.GetChild(1)->gameObject().GetComponent<widgets::UIToggle>()->Set(true);
  dialog->SureOnClick();
  Frame();
  EXPECT_EQ(view->_labCondition->text(), "Attack");
  // Pieces 1 and 3 carry effect 101. Piece 3 leads by its lord level, 7 against 5, although its
  // effect value of 200 is below the 500 of piece 1.
  EXPECT_EQ(CardIds(*view), (std::vector{3, 1}));
  Frame();
  const auto card = Cards(*view)[1];  // piece 1: its attack row green, its load row white
  const engine::Transform& rows = card->_gridBuff->transform();
  std::vector<widgets::Color> colours;
  // Inactive rows in the grid are passed over, so that the colours match the effects on show, in
  // the order of the piece's buff text.
  for (int i = 0; i < rows.childCount(); ++i)
    if (rows.GetChild(i)->gameObject().activeSelf())
      colours.push_back(
          rows.GetChild(i)->Find("Lab_Value")->gameObject().GetComponent<widgets::UILabel>()->color());
  EXPECT_EQ(colours, (std::vector<widgets::Color>{{0, 1, 0, 1}, widgets::kWhite}));

  view->ConditionChosen(0, "");  // confirmed without a choice: no condition
  Frame();
  EXPECT_EQ(view->_labCondition->text(), LanguageString::GetLang("ui_armorfactory_63"));
  // Piece 2, which lacks effect 101, is back, and the order is again by lord level: 7, 6, 5.
  EXPECT_EQ(CardIds(*view), (std::vector{3, 2, 1}));
  EXPECT_EQ(view->_curType, kType1);
}

TEST_F(EquipmentCatalogueTest, TheDialogReportsNoChoiceAsZeroAndClosesOnConfirmation) {
  // The callback writes here through a reference, so the vector is declared before the dialog that
  // holds the callback.
  std::vector<std::pair<int, std::string>> confirmed;
  auto dialog = ViewEquipmentFilter::ShowView(
      [&](int id, const std::string& name) { confirmed.emplace_back(id, name); }, {{3, "Greaves"}});
  Frame();
  Frame();
  dialog->SureOnClick();
  Frame();
  // One call with id 0 and an empty name is what the catalogue's ConditionChosen takes as no
  // condition.
  EXPECT_EQ(confirmed, (std::vector<std::pair<int, std::string>>{{0, ""}}));
  EXPECT_FALSE(Window<ViewEquipmentFilter>(UIMANAGE_MUTEX::UIMANAGE_ViewEquipmentFilter));
}

TEST_F(EquipmentCatalogueTest, ASuitListsItsPiecesOfTheChosenQuality) {
  auto suit = std::make_shared<EquipSuitData>();
  suit->id = 4;
  suit->name = "equip_suit_4";
  // The ids name the quality 1 pieces, and the list shows their counterparts at the chosen
  // quality: 15 and 25 for gold, 13 and 23 for blue. The third piece has no rows at all and is
  // left out without disturbing the others.
  suit->equip_id = "11,21,31";  // no row 33
  testsupport::SetTableRows(TableDefine::equip_suit, std::vector{suit});
  SetEquipmentRows({Row(11, 1, 1, 1), Row(13, 1, 1, 3, 5), Row(15, 1, 1, 5, 9), Row(21, 2, 2, 1),
                    Row(23, 2, 2, 3, 7), Row(25, 2, 2, 5, 3)});
  auto view = ViewEquipmentPreviewSuit::ShowView();
  Frame();
  Frame();
  EXPECT_EQ(view->_labNoTypeTips->text(), LanguageString::GetLang("ui_armorfactory_56"));
  ASSERT_EQ(view->_gridSuit->childCount(), 1);
  auto entry = view->_gridSuit->GetChild(0)->gameObject().GetComponent<ViewFilterItem_Suit>();
  EXPECT_EQ(entry->FilterId, 4);
  EXPECT_EQ(entry->Icon, "equip_suit_4");
  // Choosing a suit brings on gold by itself, as choosing a type does in the other catalogue.
  entry->_togItem->Set(true);
  Frame();
  EXPECT_EQ(view->_curQuality, kGold);
  EXPECT_EQ(CardIds(*view), (std::vector{15, 25}));  // lord levels 9, 3
  EXPECT_EQ(TextAt(entry->transform(), "Icon"), "<none>");
  Pick(view->transform(), "quality", kBlue);
  EXPECT_EQ(CardIds(*view), (std::vector{23, 13}));
  // The arguments are the suit's id and the table's quality 3, not the tab number 63. The address
  // is kept so that the check after the change to gold and back compares the stored object, not
  // just equal contents.
  const auto* cached = &view->GetGroupEquipment(4, 3);
  Pick(view->transform(), "quality", kGold);
  Pick(view->transform(), "quality", kBlue);
  EXPECT_EQ(&view->GetGroupEquipment(4, 3), cached);   // the same stored list
  EXPECT_TRUE(view->GetGroupEquipment(9, 3).empty());  // no such suit
}

TEST_F(EquipmentCatalogueTest, ACardWithEveryMaterialShowsTheMarkAndOpensTheForge) {
  SetEquipmentRows({Row(1, 1, 1, 5, 5, "3101|5"), Row(2, 2, 1, 5, 6, "3101|5,3106|3")});
  // The bag is filled before the cards are built. Five of 3101 meet the need exactly, which is
  // enough, while one of 3106 falls short of the three that piece 2 asks for.
  for (const auto& [id, count] : {std::pair{kIronOre, 5}, std::pair{kLeather, 1}}) {  // the bag's counts
    common::ItemSpec spec;
    spec.set_itemid(id);
    spec.set_itemcount(count);
    CItemManage::UpdateAddItem(spec);
  }
  auto view = OpenAll();
  Pick(view->transform(), "type", kType1);
  const auto cards = Cards(*view);
  ASSERT_EQ(cards.size(), 2u);
  // The default order puts piece 2, lord level 6, ahead of piece 1, lord level 5.
  const auto& lacking = cards[0];  // piece 2: one of two materials in the bag
  const auto& ready = cards[1];
  EXPECT_TRUE(ready->_check->gameObject().activeSelf());
  // A card with its materials complete shows the mark alone, without the row of marks per
  // material.
  EXPECT_EQ(ready->_gridMat->transform().childCount(), 0);
  EXPECT_FALSE(lacking->_check->gameObject().activeSelf());
  const engine::Transform& marks = lacking->_gridMat->transform();
  ASSERT_EQ(marks.childCount(), 2);  // one mark per material, the missing one without its fill
  EXPECT_TRUE(marks.GetChild(0)->GetChild(0)->gameObject().activeSelf());
  EXPECT_FALSE(marks.GetChild(1)->GetChild(0)->gameObject().activeSelf());

  response::UserEquipment owned;
  owned.set_equipid(1);
  owned.set_itemid(1);
  // The forge is opened for an upgrade first, so the button has to replace both the type and the
  // piece left in that window. Without this step a leftover upgrade state would go unnoticed.
  ViewFoundryEquipment::ShowViewFoundryEquipment(owned, ForgeType::Up);
  ready->_btnForge->OnClick();
  auto forge = Window<ViewFoundryEquipment>(UIMANAGE_MUTEX::UIMANAGE_ViewFoundryEquipment);
  EXPECT_EQ(forge->m_forgeType, ForgeType::Forge);
  EXPECT_EQ(forge->m_equipmentData, ready->_data);
}

}  // namespace
