// The hero picker and the wall's hero lineup (window 81) over the real loopback fake server: the
// cap, the order of the choice with the lord's hero first, the lord's hero kept on the wall,
// locked slots, the quick button, confirming, and a card's march tips.
#include <gtest/gtest.h>

#include "hero/ViewHeroArraySelect.h"
#include "hero/ViewHeroSelectItem.h"
#include "march/ViewMarchHeroItem.h"
#include "march/ViewShowHeroMarch.h"
#include "net/proto/response.pb.h"
#include "platform/widgets/SpringPosition.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UILabel.h"
#include "player/BufferType.h"
#include "player/CUserGeneralManage.h"
#include "tests/hero/HeroWindowsFixture.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"

namespace {

using namespace herotest;

// Checks how heroes are chosen for a lineup and how the cards, slots and buttons follow the
// choice. The fixture owns ten nearly identical heroes, so type, attack distance, id and being the
// lord's hero alone decide the order. Touches on cards and slots go to one picker, which holds the
// chosen ids, applies the cap and sorts them; tests read the ids back from it and compare them
// with what the slots show. The kind of lineup is static state that has to be set before a window
// opens, because it decides whether the lord's hero may leave.
constexpr int kSlots = 9401;  // HERO_SLOTS, flat

class HeroLineupTest : public testing::Test, public HeroWindowsFixture {
 protected:
  // Ten owned heroes 1 to 10 alike but for their ids (the store lists them 10 down to 1); hero
  // 3 is the lord's. Attribute types: 2 for heroes 1 and 2, else 1; attack distances 2.0 for
  // hero 4, 2.5 for hero 5, else 1.
  void SetUp() override {
    Start();
    std::vector<std::shared_ptr<RpgHeroClientData>> rows;
    std::vector<std::shared_ptr<ModelData>> models;
    std::vector<common::UserHero> owned;
    for (int id = 1; id <= 10; ++id) {
      auto row = HeroRow(id, id <= 2 ? 2 : 1);
      // The hero row names its model by the number as text, and the attack distance is found
      // through that model's row: hero 4 leads to model 504.
      row->model = std::to_string(500 + id);
      rows.push_back(row);
      auto model = std::make_shared<ModelData>();
      model->id = 500 + id;
      // Heroes 4 and 5 are only 0.5 apart, which the sort treats as equal, while a hero at 1.0 is
      // a full 1 from hero 4 and goes before it.
      model->rpgAttackDistance = id == 4 ? 2.0f : (id == 5 ? 2.5f : 1.0f);
      models.push_back(model);
      owned.push_back(Record(id));
    }
    testsupport::SetTableRows(TableDefine::rpg_hero, rows);
    testsupport::SetTableRows(TableDefine::model, models);
    Store().InitAllHero(owned);
    // This row only ties the buff id to the wall's slots; the amount comes from GiveBuff, which a
    // test can call again to change it.
    testsupport::SetEffectBuffs(
        {testsupport::EffectBuff(kSlots, static_cast<int>(BufferType::HERO_SLOTS), 1)});
    testsupport::GiveBuff(kSlots, 5);
    response::UserGeneral lord;
    // Only the hero id is set: it is what marks hero 3 as the lord's.
    lord.set_heroid(3);
    CUserGeneralManage::UserGeneral() = lord;
  }
  // Opens the picker window with these heroes already chosen. Both callbacks write to the same
  // events list, so a test can check their order as well as their content. The result may be empty
  // after a failed open, so callers assert it first.
  engine::Ref<ViewHeroArraySelect> Open(std::vector<int> ids, int cap,
                                        SelectHeroType type = SelectHeroType::CityWallDefend) {
    UserHeroList heroes;
    for (int id : ids) heroes.push_back(Owned(id));
    // Set before the window is shown, and on each call, since the value is static and would
    // otherwise stay from the window before.
    SelectHeroClass::selectHeroType() = type;
    auto window = ViewHeroArraySelect::ShowViewHeroArraySelect(
        heroes, cap, [this] { events.push_back("close"); },
        [this](const UserHeroList& chosen) {
          std::string text = "select";
          for (const auto& hero : chosen) text += " " + std::to_string(hero->record.heroid());
          events.push_back(text);
        });
    EXPECT_TRUE(window);
    Frame();
    return window;
  }
  static std::vector<int> Chosen(const ViewHeroArraySelect& window) {
    return window.m_viewSelectHero->GetSelectHero();
  }
  // Looks a card up by its hero, because its place in the grid follows the store's order, 10 down
  // to 1. Empty when no card shows the hero.
  static engine::Ref<ViewHeroArr> Card(const ViewHeroArraySelect& window, int heroId) {
    for (const auto& item : window.m_viewSelectHero->itemTrList)
      if (auto card = item->gameObject().GetComponent<ViewHeroArr>();
          card && card->_heroData->record.heroid() == heroId)
        return card;
    return {};
  }
  // Slots are children named 0 to 4. The found child is used unchecked, so the index must be one
  // of these.
  static engine::Ref<ViewHeroArrSelect> Slot(const ViewHeroArraySelect& window, int index) {
    return window.transform()
        .Find("Slots/" + std::to_string(index))
        ->gameObject()
        .GetComponent<ViewHeroArrSelect>();
  }
  std::vector<std::string> events;
};

TEST_F(HeroLineupTest, ACapOfZeroRefusesEveryAddition) {
  auto window = Open({}, 0);
  ASSERT_TRUE(window);
  widgets::TouchDriver::Click(Card(*window, 6)->gameObject());
  EXPECT_EQ(LastHud(), "[ff0000]PVEui_012[-]");
  EXPECT_TRUE(Chosen(*window).empty());
  // A refused hero must not be marked on its card either.
  EXPECT_FALSE(Card(*window, 6)->TsSelect->gameObject().activeSelf());
}

TEST_F(HeroLineupTest, TheLordsHeroComesFirstThenTypeDistanceAndId) {
  auto window = Open({}, 5);
  ASSERT_TRUE(window);
  // Touched in an order unlike the expected one, so that the result can only come from the sort.
  for (int id : {1, 5, 6, 3, 4}) widgets::TouchDriver::Click(Card(*window, id)->gameObject());
  // 6 (distance 1) before 4 (2.0) and 5 (2.5, less than 1 from 4: by id); type 2 last.
  EXPECT_EQ(Chosen(*window), (std::vector<int>{3, 6, 4, 5, 1}));
  EXPECT_TRUE(Card(*window, 4)->TsSelect->gameObject().activeSelf());
  widgets::TouchDriver::Click(Card(*window, 7)->gameObject());  // a sixth
  EXPECT_EQ(LastHud(), "[ff0000]PVEui_012[-]");
  EXPECT_EQ(Chosen(*window).size(), 5u);

  window->m_viewSelectHero->SelectHeroChange(true, Owned(6));   // chosen already: stays once
  widgets::TouchDriver::Click(Card(*window, 6)->gameObject());  // removes it even while full
  EXPECT_EQ(Chosen(*window), (std::vector<int>{3, 4, 5, 1}));
  // Four are chosen now. With room for six, the second addition of 7 is not stopped by the cap, so
  // 7 appearing once shows that a repeat is dropped.
  window->m_viewSelectHero->MaxSelect = 6;
  window->m_viewSelectHero->SelectHeroChange(true, Owned(7));
  window->m_viewSelectHero->SelectHeroChange(true, Owned(7));
  // Hero 7 has distance 1 and so enters ahead of 4 and 5, not at the end.
  EXPECT_EQ(Chosen(*window), (std::vector<int>{3, 7, 4, 5, 1}));
}

TEST_F(HeroLineupTest, TheLordsHeroStaysOnTheWallOnly) {
  auto window = Open({3, 6}, 5);
  ASSERT_TRUE(window);
  widgets::TouchDriver::Click(Card(*window, 3)->gameObject());
  EXPECT_EQ(LastHud(), "wall_006");
  widgets::TouchDriver::Click(Slot(*window, 0)->gameObject());  // the slot showing the lord's hero
  // Neither the card nor the slot could remove the lord's hero, and the refused touches left hero
  // 6 in place.
  EXPECT_EQ(Chosen(*window), (std::vector<int>{3, 6}));
  window->Close();
  // The same touch on a march lineup does remove the lord's hero.
  window = Open({3, 6}, 5, SelectHeroType::March);
  widgets::TouchDriver::Click(Card(*window, 3)->gameObject());
  EXPECT_EQ(Chosen(*window), (std::vector<int>{6}));
}

TEST_F(HeroLineupTest, SlotsPastTheWallsAllowanceAreLocked) {
  // Replaces the five slots given in SetUp with three.
  testsupport::GiveBuff(kSlots, 3);
  auto window = Open({6}, 3);
  ASSERT_TRUE(window);
  std::vector<int> states;
  for (int at = 0; at < 5; ++at) states.push_back(Slot(*window, at)->m_HeroState);
  // Slot 0 holds hero 6. Slots 1 and 2 are within the allowance but empty, state 2, and offer the
  // add mark; slots 3 and 4 are past it, state 1, and show the lock.
  EXPECT_EQ(states, (std::vector<int>{6, 2, 2, 1, 1}));
  EXPECT_TRUE(Slot(*window, 1)->m_add->gameObject().activeSelf());
  EXPECT_TRUE(Slot(*window, 3)->m_lock->gameObject().activeSelf());
  widgets::TouchDriver::Click(Slot(*window, 3)->gameObject());
  EXPECT_EQ(LastHud(), "wall_003");
  EXPECT_EQ(Slot(*window, 0)->_labLev->text(), "Lv.1");
}

TEST_F(HeroLineupTest, TheQuickButtonFillsWithTheLordsHeroAndEmptiesKeepingIt) {
  auto window = Open({}, 5);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->m_clearLabel->text(), "wall_017");
  EXPECT_EQ(window->m_Lab_LeadEffect->text(), "[00ff00]\n[ffffff]YXty_009[-][-]");
  widgets::TouchDriver::Click(window->m_clearBtn->gameObject());
  // Beside the lord's hero there is room for four, and the store's list starts with 10, 9, 8 and
  // 7. The choice is then sorted, and as these four share type and distance they come out by
  // rising id.
  EXPECT_EQ(Chosen(*window), (std::vector<int>{3, 7, 8, 9, 10}));
  // The button's label follows the choice: one text while nothing is chosen, another once it is
  // filled.
  EXPECT_EQ(window->m_clearLabel->text(), "wall_016");
  EXPECT_EQ(window->m_Lab_LeadEffect->text(), "[ffff00]scout_024[-][00ff00]\n[ffffff]YXty_009[-][-]");
  std::vector<int> shown;
  for (int at = 0; at < 5; ++at) shown.push_back(Slot(*window, at)->HeroId());
  EXPECT_EQ(shown, (std::vector<int>{3, 7, 8, 9, 10}));
  widgets::TouchDriver::Click(window->m_clearBtn->gameObject());
  // Emptying keeps hero 3, as this is the wall's lineup.
  EXPECT_EQ(Chosen(*window), (std::vector<int>{3}));
}

TEST_F(HeroLineupTest, ConfirmingRaisesSelectThenCloseAndAHeadShowsTheTips) {
  auto window = Open({6, 9}, 5);
  ASSERT_TRUE(window);
  // The head is a button of its own on the card: it opens the tips for hero 8 without choosing it.
  widgets::TouchDriver::Click(Card(*window, 8)->m_headBtn->gameObject());
  ASSERT_TRUE(window->m_viewShowHeroMarch->gameObject().activeSelf());
  EXPECT_EQ(window->m_viewShowHeroMarch->HeroView->Id(), 8);
  EXPECT_EQ(Chosen(*window), (std::vector<int>{6, 9}));
  widgets::TouchDriver::Click(window->m_sureBtn->gameObject());
  // The chosen heroes are handed over before the window reports its closing. Hero 3 is not among
  // them, so confirming does not add the lord's hero.
  EXPECT_EQ(events, (std::vector<std::string>{"select 6 9", "close"}));
}

// The hero campaign's grid items and slots, in a host of their own until the campaign's hero
// choice window exists.
TEST_F(HeroLineupTest, TheCampaignsItemsAndSlotsFollowTheChoice) {
  // The grid holds a single item and the host five slots named 0 to 4. The names matter, because
  // the slots and the picker are looked up by them below.
  AddTemplate(
      "Prefabs/UI/HeroCampaignHost.prefab",
      "<Template><GameObject name=\"HeroCampaignHost\" layer=\"5\"><GameObject name=\"ViewSelectHero\">"
      "<Component type=\"ViewSelectHero\"/><GameObject name=\"ScrollView\"><GameObject name=\"HeroGrid"
      "\"><Component type=\"UIGrid\"/><GameObject name=\"ViewHeroDataItem\"><Component type=\"UISprite\""
      " width=\"100\" height=\"100\"/><Component type=\"UIButton\"/><Component type=\"ViewHeroDataItem\"/"
      "><GameObject name=\"Spr_Head\"><Component type=\"UISprite\"/></GameObject><GameObject name=\"La"
      "b_Lev\"><Component type=\"UILabel\"/></GameObject><GameObject name=\"Spr_Rank\"><Component type"
      "=\"UISprite\"/></GameObject><GameObject name=\"Quality\"><GameObject name=\"Img_Bg\"><Component "
      "type=\"UISprite\"/></GameObject></GameObject><GameObject name=\"TsSelect\" active=\"false\"/></G"
      "ameObject></GameObject></GameObject></GameObject><GameObject name=\"Slots\"><GameObject name"
      "=\"0\"><Component type=\"UISprite\" width=\"100\" height=\"100\"/><Component type=\"UIButton\"/><Com"
      "ponent type=\"ViewHeroSelectItem\"/><GameObject name=\"Select\" active=\"false\"><GameObject nam"
      "e=\"Rank\"><GameObject name=\"Lab_Lev\"><Component type=\"UILabel\"/></GameObject></GameObject><"
      "/GameObject></GameObject><GameObject name=\"1\"><Component type=\"UISprite\" width=\"100\" heigh"
      "t=\"100\"/><Component type=\"UIButton\"/><Component type=\"ViewHeroSelectItem\"/><GameObject nam"
      "e=\"Select\" active=\"false\"><GameObject name=\"Rank\"><GameObject name=\"Lab_Lev\"><Component ty"
      "pe=\"UILabel\"/></GameObject></GameObject></GameObject></GameObject><GameObject name=\"2\"><Co"
      "mponent type=\"UISprite\" width=\"100\" height=\"100\"/><Component type=\"UIButton\"/><Component t"
      "ype=\"ViewHeroSelectItem\"/><GameObject name=\"Select\" active=\"false\"><GameObject name=\"Rank\""
      "><GameObject name=\"Lab_Lev\"><Component type=\"UILabel\"/></GameObject></GameObject></GameObj"
      "ect></GameObject><GameObject name=\"3\"><Component type=\"UISprite\" width=\"100\" height=\"100\"/"
      "><Component type=\"UIButton\"/><Component type=\"ViewHeroSelectItem\"/><GameObject name=\"Selec"
      "t\" active=\"false\"><GameObject name=\"Rank\"><GameObject name=\"Lab_Lev\"><Component type=\"UILa"
      "bel\"/></GameObject></GameObject></GameObject></GameObject><GameObject name=\"4\"><Component "
      "type=\"UISprite\" width=\"100\" height=\"100\"/><Component type=\"UIButton\"/><Component type=\"Vie"
      "wHeroSelectItem\"/><GameObject name=\"Select\" active=\"false\"><GameObject name=\"Rank\"><GameOb"
      "ject name=\"Lab_Lev\"><Component type=\"UILabel\"/></GameObject></GameObject></GameObject></Ga"
      "meObject></GameObject></GameObject></Template>");
  auto host = GlobalData::NewGameObject("HeroCampaignHost");
  ASSERT_TRUE(host);
  // Switched off while it is given its parent and while the lineup kind and the cap are set, then
  // on again before its first frame, so that the picker finds both in place.
  host->SetActive(false);
  host->transform().SetParent(ui->CenterAnchor(), false);
  SelectHeroClass::selectHeroType() = SelectHeroType::Campaign;
  auto picker = TsTools::FindChildCom<ViewSelectHero>(&host->transform(), "ViewSelectHero");
  ASSERT_TRUE(picker);
  picker->MaxSelect = 5;
  host->SetActive(true);
  Frame();
  // Each call searches the list afresh. Every entry is expected to carry a ViewHeroDataItem, since
  // the component is read without a check.
  auto item = [&](int heroId) {
    for (const auto& tr : picker->itemTrList)
      if (auto cell = tr->gameObject().GetComponent<ViewHeroDataItem>();
          cell->_heroData->record.heroid() == heroId)
        return cell;
    // The type is spelled out because both returns of the lambda must have the same one.
    return engine::Ref<ViewHeroDataItem>();
  };
  auto slot = [&](int index) {
    return host->transform()
        .Find("Slots/" + std::to_string(index))
        ->gameObject()
        .GetComponent<ViewHeroSelectItem>();
  };
  // One item for each owned hero, although the template has just one.
  ASSERT_EQ(picker->itemTrList.size(), 10u);
  widgets::TouchDriver::Click(item(6)->gameObject());
  EXPECT_TRUE(item(6)->TsSelect->gameObject().activeSelf());
  EXPECT_EQ(item(6)->_QualityBG->spriteName(), "hero_1");
  EXPECT_EQ(slot(0)->HeroId(), 6);
  EXPECT_TRUE(slot(0)->m_select->gameObject().activeSelf());
  EXPECT_EQ(slot(0)->_labLev->text(), "Lv.1");
  // The name is built from the hero's model number, 500 + 6.
  EXPECT_EQ(slot(0)->modelName, "506_Flow");
  widgets::TouchDriver::Click(item(3)->gameObject());  // the lord's hero goes first: 6 springs right
  EXPECT_EQ(picker->GetSelectHero(), (std::vector<int>{3, 6}));
  // A slot keeps its hero and moves instead: hero 3 takes the free slot 1 although it is first in
  // the choice. A slot's index is therefore not its hero's place in the choice.
  EXPECT_EQ(slot(1)->HeroId(), 3);
  auto spring = slot(0)->gameObject().GetComponent<widgets::SpringPosition>();
  ASSERT_TRUE(spring);
  EXPECT_EQ(spring->strength, 8.0f);
  // Slot 0 still holds hero 6, now second, so it heads for the second position.
  EXPECT_EQ(spring->target, slot(0)->posVecArr[1]);
  widgets::TouchDriver::Click(slot(1)->gameObject());  // the lord's hero leaves in the campaign
  EXPECT_EQ(picker->GetSelectHero(), (std::vector<int>{6}));
  // An emptied slot reports -1 as its hero.
  EXPECT_EQ(slot(1)->HeroId(), -1);
  EXPECT_FALSE(slot(1)->m_select->gameObject().activeSelf());
  EXPECT_EQ(spring->strength, 10.0f);
  // With hero 6 first again, slot 0 returns to its own position, this time with strength 10
  // instead of 8.
  EXPECT_EQ(spring->target, slot(0)->posVecArr[0]);
}

}  // namespace
