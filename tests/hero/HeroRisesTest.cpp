// The hero detail window's pages over the real loopback fake server: the rank panel with its
// trophy strip, pulse and rank-up queue, the rise choice windows and their prices, the medal part
// with its quality rise, the medal bag, the legion skill lines of the medal tip, and the
// attribute page's values.
#include <gtest/gtest.h>

#include <ctime>

#include "data/HeroTables.h"
#include "data/TableTool.h"
#include "hero/HeroTipsHooks.h"
#include "hero/ViewHeroDetailEquipInfo.h"
#include "hero/ViewHeroDetailPropInfo.h"
#include "hero/ViewHeroMedals.h"
#include "hero/ViewSelectDiamonOrFree.h"
#include "net/proto/request.pb.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "player/MoneyCalculate.h"
#include "player/QueueListManage.h"
#include "tests/hero/HeroWindowsFixture.h"
#include "ui/ProgressBars.h"

namespace {

using namespace herotest;
using logintest::Decode;
using logintest::ServerPacket;

constexpr int kQueueInfo = 10001;

// Adds to the fixture one way to open the window, push a queue, look up an open choice window and
// work out the expected price. Tests hold on to page parts such as `rank` or `medals` while the
// window moves to another hero or the server answers, so they check redraws of the same objects.
class HeroRisesTest : public testing::Test, public HeroWindowsFixture {
 protected:
  // 41: rank 2, six trophies worn; 42: quality 2, four worn; 43: at the last rank and quality.
  void SetUp() override {
    // Each entry of the first list begins with hero id, rank and quality; the second list pairs a
    // hero id with its number of worn trophies. Hero 42 is thus at rank 1 and quality 2 with four
    // of six slots filled, the one hero here whose rank-up lacks trophies.
    Start({{41, 2, 1, 3}, {42, 1, 2, 1}, {43, kTopRank, kTopQuality, 1}}, {{41, 6}, {42, 4}, {43, 6}});
  }
  // Steps two frames after the window is asked for, then reads the page from its own `Instance()`
  // and not from the returned window. The result can be null, which is why tests check it or the
  // parts they use.
  engine::Ref<ViewHeroDetailEquipInfo> OpenDetail(int heroId) {
    auto detail = ViewHeroDetail::ShowHeroDetailInfo(Owned(heroId), false);
    EXPECT_TRUE(detail);
    Frame();
    Frame();
    return ViewHeroDetailEquipInfo::Instance();
  }
  // Sends the queue as a server packet, so it takes the same way in as a real one, and returns
  // once `QueueListManage` holds it. Call it before `OpenDetail` when the page has to find the
  // queue while it opens. A failed assertion in here ends this helper only, not the calling test.
  void PushQueue(int kind, int heroId, int qid) {
    response::UserQueue queue;
    queue.set_qid(qid);
    queue.set_type(kind);
    queue.set_itemid(heroId);
    const int now = static_cast<int>(std::time(nullptr));
    queue.set_starttime(now);
    // Ten minutes ahead, so the queue is still running whenever the test looks at it.
    queue.set_finishtime(now + 600);
    queue.set_endtime(now + 600);
    server.Push(ServerPacket::Of(kQueueInfo, queue));
    ASSERT_TRUE(StepUntil([&] { return QueueListManage::SearchQueueByID(qid) != nullptr; }));
  }
  // Null while the window is not open, so tests use it both to fetch the choice and to prove that
  // a click opened nothing.
  engine::Ref<ViewSelectDiamonOrFreeUpRank> RankChoice() const {
    return registry->GetUINode<ViewSelectDiamonOrFreeUpRank>(
        UIMANAGE_MUTEX::UIMANAGE_ViewSelectDiamonOrFree_UpRank);
  }
  engine::Ref<ViewSelectDiamonOrFreeUpQuality> QualityChoice() const {
    return registry->GetUINode<ViewSelectDiamonOrFreeUpQuality>(
        UIMANAGE_MUTEX::UIMANAGE_ViewSelectDiamonOrFree_UpQuality);
  }
  // Asks the game's own calculator for the time price, so the expected number follows the price
  // tables in use and is not written into the tests.
  static int64_t Price(int seconds) {
    return MoneyCalculate::Instance().Calculate(ItemSpeedType::Time, static_cast<float>(seconds));
  }
};

TEST_F(HeroRisesTest, SixWornTrophiesPulseTheRankAndFourDoNot) {
  auto page = OpenDetail(41);
  ASSERT_TRUE(page);
  auto rank = page->_viewEquipBase;
  ASSERT_TRUE(rank && rank->_viewHeroEquip);
  EXPECT_TRUE(rank->_viewHeroEquip->IsFull());
  // The sprites are named by rank number: hero 41 stands at rank 2, so the current one is "2" and
  // the next one "3".
  EXPECT_EQ(rank->_btnRankCur->normalSprite, "2");
  EXPECT_EQ(rank->_sprRankNext->normalSprite, "3");
  auto tween = rank->_btnRankCur->gameObject().GetComponent<widgets::TweenScale>();
  ASSERT_TRUE(tween);
  EXPECT_TRUE(tween->enabled());
  EXPECT_EQ(tween->to, glm::vec3(1.1f, 1.1f, 0.0f));
  EXPECT_FLOAT_EQ(tween->duration, 0.5f);
  EXPECT_EQ(tween->style, widgets::UITweener::Style::PingPong);

  // The open window moves on to hero 42 while `rank` and `tween` are still held, so the checks
  // below show that the same tween is switched off again for a hero with four trophies.
  ViewHeroDetail::ShowHeroDetailInfo(Owned(42), false);
  Frame();
  EXPECT_FALSE(rank->_viewHeroEquip->IsFull());
  EXPECT_EQ(rank->_viewHeroEquip->EquipCount(), 4);
  EXPECT_FALSE(tween->enabled());
  // Switching the tween off is not enough: it may stop anywhere between 1 and 1.1, so the button's
  // scale has to be put back to 1 as well.
  EXPECT_EQ(rank->_btnRankCur->transform().localScale(), glm::vec3(1.0f));
  rank->OnClickRankCur();  // four of six: nothing opens
  EXPECT_FALSE(RankChoice());
}

// Hero 42 wears only four trophies, so six worn cells show that the preview does not take the slot
// states from what the hero wears now.
TEST_F(HeroRisesTest, TheRankUpPreviewShowsEveryNextRankSlotAsWorn) {
  auto preview = ViewHeroUpRank::ShowHeroUpRank(Owned(42));
  ASSERT_TRUE(preview && preview->_viewHeroEquip);
  Frame();
  for (int slot = 0; slot < 6; ++slot) {
    // The cells are found by path: one child per slot, named 0 to 5, with the item view below it.
    auto cell = preview->_viewHeroEquip->transform().Find(std::to_string(slot) + "/ViewRpgEquipItem");
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->gameObject().GetComponent<ViewRpgEquipItem>()->State, EmEquipState::Equip) << slot;
  }
  EXPECT_EQ(preview->_sprNextRank->spriteName(), "2");
}

TEST_F(HeroRisesTest, DiamondsEqualToThePriceSufficeAndFewerSendNothing) {
  auto page = OpenDetail(41);
  page->_viewEquipBase->OnClickRankCur();
  auto choice = RankChoice();
  ASSERT_TRUE(choice);
  Frame();
  const int64_t price = Price(kRankSeconds);
  EXPECT_EQ(choice->_diamon, price);
  EXPECT_EQ(choice->_labDiamonNum->text(), std::to_string(price));
  // One diamond short is the nearest failing balance; together with the exact price further down
  // it pins the comparison to "at least the price".
  GlobalData::RoleData()->Diamond = price - 1;
  choice->OnDoDiamon();
  // Gives a wrongly sent request time to arrive; without the wait the empty packet list would
  // prove nothing.
  Settle();
  EXPECT_EQ(LastHud(), "钻石不足");
  EXPECT_TRUE(Packets(kUpRank).empty());
  // A refusal leaves the window open, and the same `choice` is used again once there are enough
  // diamonds.
  EXPECT_TRUE(RankChoice());

  GlobalData::RoleData()->Diamond = price;
  ASSERT_TRUE(Sent(kUpRank, [&] { choice->OnDoDiamon(); }));
  const auto req = Decode<request::HeroReq>(Packets(kUpRank).back());
  EXPECT_EQ(req.heroid(), 41);
  EXPECT_TRUE(req.isimmediately());
  EXPECT_EQ(req.costres().gold(), price);
  // The rank changes only after the server has answered, so the test waits for the owned record to
  // go from 2 to 3.
  ASSERT_TRUE(StepUntil([&] { return Owned(41)->record.rank() == 3; }));
}

TEST_F(HeroRisesTest, AFreeRankUpShowsTheBarOfItsQueueAndRedrawsWhenItEnds) {
  auto page = OpenDetail(41);
  auto rank = page->_viewEquipBase;
  rank->OnClickRankCur();
  Frame();
  ASSERT_TRUE(Sent(kUpRank, [&] { RankChoice()->OnDoFree(); }));
  EXPECT_FALSE(Decode<request::HeroReq>(Packets(kUpRank).back()).isimmediately());
  // The click only sends the request. The bar appears when the queue comes back from the server,
  // hence the wait before anything is read from it.
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(rank->_barTrainSolider); }));
  EXPECT_TRUE(rank->IsUpRanking);
  EXPECT_EQ(rank->_barTrainSolider->transform().parent(),
            ViewHeroDetailEquipBaseInfo::_posProcessTrain().Get());
  // A second click during the running queue must answer with the notice and not open another
  // choice.
  rank->OnClickRankCur();
  EXPECT_EQ(LastHud(), "已经有升级军阶队列");

  // Ends the rise on the server side. The page has to notice by itself: the flag drops, the bar
  // goes, and the record and sprite move from rank 2 to 3 without the window being opened again.
  answers->FinishRises();
  ASSERT_TRUE(StepUntil([&] { return !rank->IsUpRanking; }));
  EXPECT_FALSE(rank->_barTrainSolider);
  EXPECT_EQ(rank->UserHeroData->record.rank(), 3);
  EXPECT_EQ(rank->_btnRankCur->normalSprite, "3");
}

TEST_F(HeroRisesTest, ARankUpQueueOfAnotherHeroShowsNoBarAndRefusesTheRankUp) {
  // The rank-up queue belongs to hero 42 while the page shows 41. The running flag counts a queue
  // of whichever hero and so blocks the click, but the bar is drawn only for the hero on show.
  PushQueue(13, 42, 7001);
  auto page = OpenDetail(41);
  auto rank = page->_viewEquipBase;
  EXPECT_TRUE(rank->IsUpRanking);
  EXPECT_FALSE(rank->_barTrainSolider);
  rank->OnClickRankCur();
  EXPECT_EQ(LastHud(), "已经有升级军阶队列");
  EXPECT_FALSE(RankChoice());
}

TEST_F(HeroRisesTest, AtTheLastRankAndQualityNothingIsOfferedOrSent) {
  auto page = OpenDetail(43);
  // Hero 43 wears all six trophies, so the refusal comes from the last rank and not from an empty
  // slot.
  page->_viewEquipBase->OnClickRankCur();
  EXPECT_FALSE(RankChoice());
  EXPECT_EQ(LastHud(), "已达极限！");
  // Opened anyway, the choice sends nothing either way.
  auto choice = ViewSelectDiamonOrFreeUpRank::ShowUpRank(Owned(43), {}, {});
  Frame();
  // A filled balance, so that the paid way is not tried with an empty purse.
  GlobalData::RoleData()->Diamond = 1000;
  choice->OnDoFree();
  choice->OnDoDiamon();
  auto medals = page->_viewMedalInfo;
  EXPECT_EQ(medals->UpState, EmMetalState::Max);
  EXPECT_EQ(medals->_viewMedalNum->_labNum->text(), "极限");
  EXPECT_FALSE(medals->_btnGetPath->gameObject().activeSelf());
  medals->OnClickUpQuality();
  EXPECT_EQ(LastHud(), "已达极限！");
  EXPECT_FALSE(QualityChoice());
  auto quality = ViewSelectDiamonOrFreeUpQuality::ShowUpQuality(Owned(43), {}, {});
  Frame();
  quality->OnDoFree();
  // One wait covers the calls on both choice windows; only then do the two empty packet lists mean
  // that nothing was sent.
  Settle();
  EXPECT_TRUE(Packets(kUpRank).empty());
  EXPECT_TRUE(Packets(kUpQuality).empty());
}

TEST_F(HeroRisesTest, AQualityRiseAtOnceWithEnoughMedalsAndTheMedalPartTakesOnlyItsHero) {
  // Exactly the ten medals the rise costs: the boundary at which the state turns to `Enough` and
  // the label reads "10/10".
  herotest::SetBagCount(MedalOf(42), 10);
  auto page = OpenDetail(42);
  auto medals = page->_viewMedalInfo;
  ASSERT_TRUE(medals);
  EXPECT_EQ(medals->UpState, EmMetalState::Enough);
  EXPECT_EQ(medals->_viewMedalNum->_labNum->text(), "10/10");
  auto pulse = medals->_viewMedalNum->gameObject().GetComponent<widgets::TweenScale>();
  ASSERT_TRUE(pulse);
  EXPECT_EQ(pulse->to, glm::vec3(1.05f, 1.05f, 0.0f));

  // A notice of another hero leaves the part with its own.
  UserHeroManager::OnUpdateHero().Invoke(EmHeroOption::UpQuality, Owned(41));
  EXPECT_EQ(medals->UserHeroData->record.heroid(), 42);
  EXPECT_EQ(page->_viewEquipBase->UserHeroData->record.heroid(), 42);
  // The same check with a trophy notice, since the rank panel could react to one kind of notice
  // and ignore the other.
  UserHeroManager::OnUpdateHero().Invoke(EmHeroOption::EquipItem, Owned(41));
  EXPECT_EQ(page->_viewEquipBase->UserHeroData->record.heroid(), 42);

  medals->OnClickUpQuality();
  auto choice = QualityChoice();
  ASSERT_TRUE(choice);
  Frame();
  EXPECT_EQ(choice->_diamon, Price(kQualitySeconds));
  // The balance equals the price, which must be enough here as it is for the rank-up.
  GlobalData::RoleData()->Diamond = choice->_diamon;
  ASSERT_TRUE(Sent(kUpQuality, [&] { choice->OnDoDiamon(); }));
  ASSERT_TRUE(StepUntil([&] { return medals->UserHeroData->record.quality() == 3; }));
}

TEST_F(HeroRisesTest, AQualityQueueOfAnotherHeroAnswersThatAHeroIsRising) {
  // With enough medals in the bag, the running queue is the one reason left for the refusal below.
  herotest::SetBagCount(MedalOf(42), 10);
  PushQueue(14, 41, 7002);
  auto page = OpenDetail(42);
  auto medals = page->_viewMedalInfo;
  EXPECT_TRUE(medals->IsUpRanking);
  EXPECT_FALSE(medals->_barTrainSolider);
  medals->OnClickUpQuality();
  EXPECT_EQ(LastHud(), "已有英雄在升品中！");
}

TEST_F(HeroRisesTest, LockedHeroesListByMedalsOwnedThenById) {
  std::vector<int> ids;
  std::vector<int> owned;
  for (const auto& hero : ViewHeroFragBag::LockedHeroes()) {
    ids.push_back(hero.Hero->record.heroid());
    owned.push_back(hero.OwnNum);
  }
  // Heroes 20 and 30 tie at five medals and fall back to the order of their ids; 60 has none and
  // comes last. The owned heroes 41 to 43 do not appear.
  EXPECT_EQ(ids, (std::vector<int>{20, 30, 60}));
  EXPECT_EQ(owned, (std::vector<int>{5, 5, 0}));

  auto window = ViewRpgHero::ShowRpgHeroBag();
  Frame();
  ASSERT_TRUE(widgets::TouchDriver::Click(window->transform(), "Tabs/Tab_Frag"));
  auto page = window->_dicPanels[EmTabType::Rpg_Hero_Frag].As<ViewHeroFragBag>();
  ASSERT_EQ(page->_grid->GetChildList().size(), 3u);
  Frame();
  auto first = page->_grid->GetChildList()[0]->gameObject().GetComponent<ViewHeroFragBagItem>();
  EXPECT_EQ(first->_viewMedalNum->_labNum->text(), "5/10");
  page->ShowHeroDetail(first);
  auto path = registry->GetUINode<ViewGetPathInLevelMedal>(UIMANAGE_MUTEX::UIMANAGE_ViewGetPathInLevelMedal);
  ASSERT_TRUE(path);
  // Five of ten is too few, so the owned number is wrapped in a colour tag; the needed number
  // stays plain.
  EXPECT_EQ(path->_labOwnState->text(), "[ff0000]5[-]/10");
}

TEST_F(HeroRisesTest, ALegionSkillReadsTheValueOfTheQualityAndTheFirstBelowOne) {
  LegionSkillClientData skill;
  skill.buff_type = -1;
  skill.des = "skill_des";
  skill.buff_value = "100|200|300";
  struct Case {
    int quality;
    std::string value;
  };
  // The quality counts from 1 into the parts of "100|200|300", and a part is shown divided by 100:
  // quality 2 reads 200 and gives "2%". Past the end the last part holds, so 5 gives "3%"; 0 and
  // -3 fall back to the first.
  for (const auto& c : std::vector<Case>{{2, "2%"}, {5, "3%"}, {1, "1%"}, {0, "1%"}, {-3, "1%"}})
    EXPECT_EQ(ViewRpgItemDetailTipMedal::GetSkillValue(c.quality, 4, skill),
              "YXty_0034:skill_des\t+" + c.value)
        << c.quality;
  skill.buff_value = "";
  EXPECT_EQ(ViewRpgItemDetailTipMedal::GetSkillValue(2, 4, skill), "YXty_0034:skill_des\t+");
}

TEST_F(HeroRisesTest, TheAttributePageCeilsTheDetailRowsAndCutsTheBaseOnes) {
  // The rows are changed in the table store before the window opens, because the page works its
  // values out from them. Strength becomes 40 + 5.4 + 0.5 = 45.9 and is cut to "45", with the
  // growth 5.4 + 0.5 shown as "5.90"; the attack of 120.2 is rounded up to "121".
  auto row = TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, 42);
  row->attributeType = 3;
  row->InitPhysicalAtk = 120.2f;
  row->InitAttribDex = 0.0f;
  row->InitAttribStr = 40.0f;
  // By the numbering of `HeroRow`, 42001 is the rank 1 row of hero 42 and 84002 its quality 2 row,
  // the two that this hero stands on.
  auto rank = TableTool<MilitaryRankData>::GetTableDataRow(TableType::MilitaryRankData, 42001);
  rank->dex_grow = 0.0f;
  rank->str_grow = 5.4f;
  auto quality = TableTool<QualityData>::GetTableDataRow(TableType::QualityData, 84002);
  quality->dex_grow = 0.0f;
  quality->str_grow = 0.5f;
  OpenDetail(42);
  auto detail = ViewHeroDetail::Instance();
  // The detail's content hangs below the model window's 2D root while the model shows.
  ASSERT_TRUE(widgets::TouchDriver::Click(*detail->_tabs, "Tab_Prop"));
  Frame();
  auto props = detail->_viewPropInfo;
  ASSERT_TRUE(props);
  EXPECT_EQ(props->_propStrength->Value, "45");
  EXPECT_EQ(props->_propStrength->_labUpValue->text(), "5.90");
  engine::Ref<ViewHeroDetailPropItem> attack;
  // The page has no field of its own for the attack row, so it is searched for by its text key.
  for (const auto& tr : props->m_rows)
    if (auto item = tr->gameObject().GetComponent<ViewHeroDetailPropItem>(); item->Name == "YXsx_009")
      attack = item;
  ASSERT_TRUE(attack);
  EXPECT_EQ(attack->Value, "121");
  props->ShowProptips(*attack);
  EXPECT_EQ(props->_tsShowPropTips->_content, "YXsx_009 121\nYXsx_023\n\n");
  props->ShowProptips(*props->_propStrength);
  EXPECT_EQ(props->_tsShowPropTips->_content, "YXsx_004 45\nYXsx_tip_03\nYXsx_tip_04\n");
}

}  // namespace

namespace {

TEST_F(HeroRisesTest, TheMedalTipPreviewsTheHeroAtItsMaximumWithoutActions) {
  // The counts are handed in by the caller, and the label shows these 3 of 10 whatever the bag
  // holds.
  auto path = ViewGetPathInLevelMedal::ShowMedalPath(Owned(42), 3, 10);
  ASSERT_TRUE(path);
  Frame();
  EXPECT_EQ(path->_labOwnState->text(), "[ff0000]3[-]/10");
  ASSERT_TRUE(widgets::TouchDriver::Click(path->_btnShowTips->gameObject()));
  auto tip = path->_viewMedalDetailTips;
  ASSERT_TRUE(tip && tip->gameObject().activeSelf());
  ASSERT_TRUE(widgets::TouchDriver::Click(tip->_btnPreviewTop->gameObject()));
  Frame();
  Frame();
  EXPECT_FALSE(path->gameObject().activeSelf());
  auto detail = ViewHeroDetail::Instance();
  ASSERT_TRUE(detail);
  EXPECT_TRUE(ViewHeroDetail::Preview());
  // The detail window shows a record with the same hero id but level, quality and rank at their
  // maximum, although the owned hero is at rank 1 and quality 2.
  const auto& shown = detail->userHeroData->record;
  EXPECT_EQ(shown.heroid(), 42);
  EXPECT_EQ(shown.level(), UserHeroManager::MaxLev());
  EXPECT_EQ(shown.quality(), UserHeroManager::MaxQuality());
  EXPECT_EQ(shown.rank(), UserHeroManager::MaxRank());
  EXPECT_EQ(detail->_viewBaseInfo->_labPreview->text(), "最高强度预览");
  EXPECT_TRUE(detail->_skillTog->value());
}

TEST_F(HeroRisesTest, InPreviewEverySlotShowsAsWornAndNoneTakesAClick) {
  // The flag is static and read while the strip is filled, so it has to be set before `Init` and
  // cleared again before the second half of the test.
  ViewHeroDetail::Preview() = true;
  auto holder = ViewHeroUpRank::ShowHeroUpRank(Owned(42));  // any strip: the preview decides
  ASSERT_TRUE(holder && holder->_viewHeroEquip);
  holder->_viewHeroEquip->Init(Owned(42), EmEquipStyle::HeroDetail);
  int tipsOpened = 0;
  // Replaces the tips window by a counter, so a click that gets through can be seen without
  // opening anything.
  HeroTipsHooks::Current().ShowTrophieTips = [&](int, int, const auto&, const auto&, int, int, EmRpgGood,
                                                 EmEquipState, EmEquipStyle) { ++tipsOpened; };
  for (int slot = 0; slot < 6; ++slot) {
    auto cell = holder->_viewHeroEquip->transform().Find(std::to_string(slot) + "/ViewRpgEquipItem");
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->gameObject().GetComponent<ViewRpgEquipItem>()->State, EmEquipState::Equip) << slot;
    widgets::TouchDriver::Click(cell->gameObject());
  }
  EXPECT_EQ(tipsOpened, 0);
  EXPECT_EQ(holder->_viewHeroEquip->EquipCount(), 0);  // preview counts no worn slot
  ViewHeroDetail::Preview() = false;
  // Clearing the flag does not change cells already drawn; filling the strip again does, and from
  // then on a click reaches the hook.
  holder->_viewHeroEquip->Init(Owned(42), EmEquipStyle::HeroDetail);
  widgets::TouchDriver::Click(holder->_viewHeroEquip->transform().Find("5/ViewRpgEquipItem")->gameObject());
  EXPECT_EQ(tipsOpened, 1);  // out of preview the slot opens the trophy tips again
}

}  // namespace
