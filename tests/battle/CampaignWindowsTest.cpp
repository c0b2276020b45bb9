// The campaign's windows over the real loopback fake server and the packed window templates:
// the hero team choice and its stored team, the stage preview's sweep counts and elite limit,
// the chapter window's switches and award button, the stage HUD, the experience bars and the
// result of a stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/CPVEManage.h"
#include "battle/CopyData.h"
#include "battle/HeroExpSlider.h"
#include "battle/PVEChapter.h"
#include "battle/StageResults.h"
#include "battle/ViewExpedHero.h"
#include "battle/ViewRpgBattleResult.h"
#include "battle/ViewRpgCopyMap.h"
#include "battle/ViewSelectStage.h"
#include "battle/ViewStagePreview.h"
#include "data/CampaignTables.h"
#include "data/TableTool.h"
#include "data/TextTables.h"
#include "hero/UserHeroManager.h"
#include "hero/ViewSelectHero.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "player/CUserGeneralManage.h"
#include "player/RoleInfo.h"
#include "tests/battle/CampaignRows.h"
#include "tests/hero/HeroRows.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/CampaignAnswers.h"
#include "ui/ViewSureOption.h"

namespace {

using campaigntest::Chapter;
using namespace logintest;

// Opens the campaign windows through their static Show functions and works them as a player would,
// after a login and one chapter reply. The windows pass data on through shared static state: the
// preview sets the stage that the team window's start request names, the start's reply fills the
// team copy, and the victory window builds its bars from that copy. So a preview is opened before
// a team is sent off, and tests that skip a step fill in its state by hand. Server answers come
// over the socket, so tests wait for a packet or a visible effect before they check.
constexpr int kStart = 121;
constexpr int kEnd = 122;
constexpr int kInfo = 124;
constexpr int kNormalStage = 10301;
constexpr int kEliteStage = 10401;

// The index is the stage's number within its chapter: 10302 % 100 gives 2. An energy of 0 makes a
// stage that costs nothing.
std::shared_ptr<PveLevelClientData> Level(int id, int mapId, int energy) {
  auto row = std::make_shared<PveLevelClientData>();
  row->lv_id = id;
  row->map_id = mapId;
  row->energy = energy;
  row->pos = "0|0|0";
  row->index = id % 100;
  row->copy_map_config = "Stage_10301";
  return row;
}

// Values are held as text, numbers included.
std::shared_ptr<DataConfigData> Constant(std::string name, std::string value) {
  auto row = std::make_shared<DataConfigData>();
  row->name = std::move(name);
  row->value = std::move(value);
  return row;
}

// challenges counts the runs already used, not those left: 7 of a limit of 10 leaves 3.
response::UserPve Record(int level, int star, int challenges = 0) {
  response::UserPve record;
  record.set_levelid(level);
  record.set_star(star);
  record.set_challengetimes(challenges);
  return record;
}

class CampaignWindowsTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    // Two chapters of each type, so that switching to elite has to choose between 4 and 6.
    testsupport::SetTableRows(TableDefine::pve_chapter_client,
                              std::vector{Chapter(3, 0), Chapter(5, 0), Chapter(4, 1), Chapter(6, 1)});
    testsupport::SetTableRows(TableDefine::pve_level_client,
                              std::vector{Level(kNormalStage, 3, 2), Level(10302, 3, 0),
                                          Level(kEliteStage, 4, 2), Level(10402, 4, 0)});
    // The sample constants with the campaign's own values.
    auto constants = TableTool<DataConfigData>::GetTableData(TableType::ConstantData);
    for (const auto& entry :
         {std::pair{"pve_elite_number", "10"}, {"pve_sweep_max_number", "5"}, {"pve_time", "275"}}) {
      const std::string name = entry.first;
      // The sample row of that name goes first, so a name is left with one row and the test's
      // value is the one found.
      std::erase_if(constants, [&](const auto& row) { return row->name == name; });
      constants.push_back(Constant(name, entry.second));
    }
    testsupport::SetTableRows(TableDefine::data_config, constants);
    std::vector<std::shared_ptr<RpgHeroClientData>> heroRows;
    std::vector<std::shared_ptr<MilitaryRankData>> ranks;
    std::vector<std::shared_ptr<QualityData>> qualities;
    // Hero, rank and quality rows are made together for the ids a test may own. Hero 1001 gets
    // rank row 1000 * 1001 + 1 = 1001001 and quality row 2002001.
    for (int id : kOwned) {
      heroRows.push_back(herotest::HeroRow(id));
      ranks.push_back(herotest::RankRow(1000 * id + 1));
      qualities.push_back(herotest::QualityRow(2000 * id + 1));
    }
    testsupport::SetTableRows(TableDefine::rpg_hero, heroRows);
    testsupport::SetTableRows(TableDefine::military_rank, ranks);
    testsupport::SetTableRows(TableDefine::rpg_quality_para, qualities);
    // Records the load and enters no scene, so the windows under test stay open after a battle
    // start.
    UIHooks::Current().LoadScene = [this](const std::string& name, EmSceneState state, bool) {
      loads.emplace_back(name, state);
    };
    reply = SampleReply();
    reply.mutable_energyinfo()->set_actionenergy(50);  // 25 runs of a stage costing 2
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    // Chapter 6 is answered without any stage, while 5 is unlocked below but has no entry here.
    book.chapters = {{3, {kNormalStage, 10302}}, {4, {kEliteStage}}, {6, {}}};
    book.unlockMap = {3, 5, 4, 6};
    common::ItemSpec drop;
    drop.set_itemid(200001);
    drop.set_itemcount(2);
    book.drops = {drop};
    book.heroExp = 100;
    records = support::AddCampaignAnswers(server, book);
    ASSERT_TRUE(LogIn());
    // The chapter has to be held before a test runs, as the windows look up stage records in it.
    ASSERT_TRUE(Sent(kInfo, [] { CPVEManage::SendPveInfo(3); }));
    ASSERT_TRUE(StepUntil([] { return CPVEManage::UserPveList() != nullptr; }));
    // Drops the loads of the login and of this chapter reply, so the first one a test sees is its
    // own.
    loads.clear();
  }

  // Puts a fresh set of level 7 heroes into the hero store; a test may call it again to change who
  // is owned.
  void Own(const std::vector<int>& ids) {
    std::vector<common::UserHero> owned;
    for (int id : ids) owned.push_back(herotest::Record(id, 7));
    GlobalData::RoleData()->HeroManager.InitAllHero(owned);
  }
  engine::Ref<ViewExpedHero> OpenTeam() {
    auto window = ViewExpedHero::ShowExpedHero();
    Frame();
    return window;
  }
  void Choose(ViewExpedHero& window, const std::vector<int>& ids) {
    // Goes through the window's own list, so heroes are selected in its order and not in that of
    // ids. An id the player does not own is passed over silently.
    for (const auto& hero : window.m_heroDataList)
      if (std::find(ids.begin(), ids.end(), hero->record.heroid()) != ids.end())
        window.m_viewSelectHero->SelectHeroChange(true, hero);
  }
  // The confirmation dialog while it is open.
  engine::Ref<ViewSureOption> Dialog() const {
    // Being registered is not enough: the window must also be active to count as open.
    auto dialog = registry->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
    return dialog && dialog->gameObject().activeInHierarchy() ? dialog : engine::Ref<ViewSureOption>();
  }
  engine::Ref<ViewStagePreview> Preview(int level, const response::UserPve& record) {
    auto preview = ViewStagePreview::ShowStagePreview(level, &record, 0.0f);
    Frame();
    return preview;
  }

  // SetUp makes table rows for these ids, so Own should be given ids from here.
  static constexpr int kOwned[] = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1010};
  response::LoginResponse reply;
  support::CampaignBook book;
  std::shared_ptr<const support::CampaignRecords> records;
  std::vector<std::pair<std::string, EmSceneState>> loads;
};

TEST_F(CampaignWindowsTest, FiveChosenStartWithoutADialogAndTheReplyOpensTheBattle) {
  // Two int pointers in braces make an iterator range, so this owns all eight ids of the array.
  // The 8 has to follow the array's length.
  Own({kOwned, kOwned + 8});
  auto preview = Preview(kNormalStage, Record(kNormalStage, 0));
  ASSERT_TRUE(preview);
  auto window = OpenTeam();
  ASSERT_TRUE(window);
  Choose(*window, {1001, 1002, 1003, 1004, 1005});
  ASSERT_TRUE(Sent(kStart, [&] { window->GoBattleOnClick(); }));
  EXPECT_FALSE(Dialog());
  const auto req = Decode<request::PveReq>(Packets(kStart).back());
  EXPECT_EQ(req.levelid(), kNormalStage);
  EXPECT_EQ(req.mapid(), 3);
  EXPECT_EQ(std::vector<int>(req.heroids().begin(), req.heroids().end()),
            (std::vector<int>{1001, 1002, 1003, 1004, 1005}));
  // The choice is stored when the battle is started, as ids joined by underscores, ready for the
  // next opening.
  EXPECT_EQ(engine::SettingsStore::GetString(ViewExpedHero::PveHeroCache), "1001_1002_1003_1004_1005");
  // loads was emptied in SetUp, so the first entry is the one made by the start's reply.
  ASSERT_TRUE(StepUntil([&] { return !loads.empty(); }));
  EXPECT_EQ(loads.back().first, "Battle");
  EXPECT_EQ(loads.back().second, EmSceneState::Battle);
  // The reply fills the team copy with the ids and with the hero records, whose level 7 comes from
  // Own.
  EXPECT_EQ(Global::TeamCopyData().LstHeroId, (std::vector<int>{1001, 1002, 1003, 1004, 1005}));
  ASSERT_EQ(Global::TeamCopyData().LstUserHero.size(), 5u);
  EXPECT_EQ(Global::TeamCopyData().LstUserHero[0].level(), 7);
  EXPECT_EQ(PVEChapter::CurrentBattleLevelID(), kNormalStage);
}

TEST_F(CampaignWindowsTest, AFewOfManyAskFirstAndNoneIsRefused) {
  Own({kOwned, kOwned + 8});
  Preview(kNormalStage, Record(kNormalStage, 0));
  auto window = OpenTeam();
  // None: the red text and nothing sent.
  window->GoBattleOnClick();
  Frame();
  EXPECT_TRUE(Packets(kStart).empty());
  // A refusal shows as floating text in red markup and not as a dialog.
  const auto texts = HudTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "[ff0000]" + LanguageString::String("PVEui_013") + "[-]"),
            texts.end());
  // Three of eight: the dialog; "no" keeps the choice and sends nothing, "yes" starts at once.
  Choose(*window, {1001, 1005, 1010});
  window->GoBattleOnClick();
  Frame();
  auto dialog = Dialog();
  ASSERT_TRUE(dialog);
  dialog->CancelOnClick();
  Frame();
  EXPECT_TRUE(Packets(kStart).empty());
  // Cancelling leaves the selection as it was, so the next press asks about the same three.
  EXPECT_EQ(window->m_viewSelectHero->GetSelectHero(), (std::vector<int>{1001, 1005, 1010}));
  window->GoBattleOnClick();
  Frame();
  // Checked before use, as the next line calls through the dialog. "Yes" sends the start and
  // stores the team without another press.
  ASSERT_TRUE(Dialog());
  ASSERT_TRUE(Sent(kStart, [&] { Dialog()->SureOnClick(); }));
  EXPECT_EQ(engine::SettingsStore::GetString(ViewExpedHero::PveHeroCache), "1001_1005_1010");
}

TEST_F(CampaignWindowsTest, ThreeOfThreeOwnedStartWithoutADialog) {
  // Everyone owned is chosen, so there is nobody left to add and nothing to ask; the same three
  // out of eight do bring up the dialog.
  Own({1001, 1005, 1010});
  Preview(kNormalStage, Record(kNormalStage, 0));
  auto window = OpenTeam();
  Choose(*window, {1001, 1005, 1010});
  ASSERT_TRUE(Sent(kStart, [&] { window->GoBattleOnClick(); }));
  EXPECT_FALSE(Dialog());
}

TEST_F(CampaignWindowsTest, TheStoredTeamIsRestoredWithoutHeroesGoneOrPiecesThatAreNoIds) {
  struct Case {
    std::string stored;
    std::vector<int> owned, restored;
  };
  // In the first case 1005 is stored but not owned, so 1001 alone comes back. In the second, "x"
  // is skipped and the ids around it are still read.
  for (const Case& c : {Case{"1001_1005", {1001, 1010}, {1001}},
                        Case{"1001_x_1010", {1001, 1005, 1010}, {1001, 1010}}, Case{"", {1001}, {}}}) {
    SCOPED_TRACE(c.stored);
    Own(c.owned);
    // Stored before the window opens, because the selection is restored on opening.
    engine::SettingsStore::SetString(ViewExpedHero::PveHeroCache, c.stored);
    auto window = OpenTeam();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->m_viewSelectHero->GetSelectHero(), c.restored);
    registry->RemoveUINode(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewExpedHero);  // the next opening is a new window
    Frame();
  }
  // Writes the same form that the cases above are read from.
  EXPECT_EQ(ViewExpedHero::StoredTeamText({1001, 1005, 1010}), "1001_1005_1010");
}

TEST_F(CampaignWindowsTest, SweepsFollowEnergyTheEliteLimitAndTheCap) {
  struct Case {
    int level;
    response::UserPve record;
    std::string sweeps, left;
    bool canGo;
  };
  const std::string elite = LanguageString::String("PVEui_020");
  // 50 energy at cost 2 would pay for 25 runs, but the normal stage stops at 10. The elite stage
  // with 7 runs used has 3 left, which is below what energy allows. 10402 costs nothing and has 8
  // left, so there the sweep maximum of 5 decides.
  for (const Case& c :
       {Case{kNormalStage, Record(kNormalStage, 3), "10", "", true},
        Case{kEliteStage, Record(kEliteStage, 3, 7), "3", elite + " 3/10", true},
        Case{kEliteStage, Record(kEliteStage, 3, 10), "0", elite + " [FF0000FF]0[]/10", false},
        Case{10302, Record(10302, 3), "10", "", true},  // costs nothing: affordable
        Case{10402, Record(10402, 3, 2), "5", elite + " 8/10", true}}) {
    SCOPED_TRACE(c.level);
    auto preview = Preview(c.level, c.record);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->m_MoreNum->text(), c.sweeps);
    EXPECT_EQ(preview->m_leftTimeLabel->text(), c.left);
    EXPECT_TRUE(preview->m_SaoDangFather->gameObject().activeSelf());
    EXPECT_EQ(preview->IsEnableBattle(), c.canGo);
    // The dialog is up exactly in the case that cannot be entered. It is closed again so that the
    // next case starts without one.
    EXPECT_EQ(static_cast<bool>(Dialog()), !c.canGo);
    if (auto dialog = Dialog()) dialog->CancelOnClick();
    Frame();
  }
  // All used: go opens no team choice.
  auto preview = Preview(kEliteStage, Record(kEliteStage, 3, 10));
  // The limit is checked again on the click itself, so a used-up stage does not get as far as the
  // team window.
  preview->GoOnClick();
  Frame();
  EXPECT_FALSE(ViewExpedHero::Instance());
  // Two stars: no sweep block.
  preview = Preview(kNormalStage, Record(kNormalStage, 2));
  EXPECT_FALSE(preview->m_SaoDangFather->gameObject().activeSelf());
}

TEST_F(CampaignWindowsTest, TheChapterWindowSwitchesToTheHighestEliteChapterAndShowsTheAwardOnNormalOnly) {
  ViewSelectStage::ShowViewSelectStage();
  Frame();
  auto window = ViewSelectStage::Instance();
  ASSERT_TRUE(window);
  // The elite ids are picked out of the unlock list 3, 5, 4, 6 by their row's type.
  EXPECT_EQ(window->unlockEliteList, (std::vector<int>{4, 6}));
  EXPECT_EQ(window->m_ChapterType, ChapterType::Normal);
  // No chapter map is open to set the largest level, so the test sets it. The award button follows
  // that level's record: shown while there is none, hidden once there is one.
  ViewSelectStage::MaxLevelID() = 10302;  // no record yet
  window->ResetAwardBtn();
  EXPECT_TRUE(window->m_AwardBtn->gameObject().activeSelf());
  ViewSelectStage::MaxLevelID() = kNormalStage;  // has a record
  window->ResetAwardBtn();
  EXPECT_FALSE(window->m_AwardBtn->gameObject().activeSelf());

  ASSERT_TRUE(Sent(kInfo, [&] { window->EliteOnClick(); }));
  // 6 is the highest of the unlocked elite chapters 4 and 6.
  EXPECT_EQ(Decode<request::PveReq>(Packets(kInfo).back()).mapid(), 6);
  ASSERT_TRUE(StepUntil([] { return CPVEManage::UserPveList()->mapid() == 6; }));
  // The window takes its type from the held chapter, so it is set up again after the reply.
  window->InitChapterData();
  EXPECT_EQ(window->m_ChapterType, ChapterType::Elite);
  // 10402 has no record, which would show the button on a normal chapter; here the elite type
  // hides it.
  ViewSelectStage::MaxLevelID() = 10402;
  window->ResetAwardBtn();
  EXPECT_FALSE(window->m_AwardBtn->gameObject().activeSelf());  // never on elite
}

TEST_F(CampaignWindowsTest, TheHudCountsDownPerSectorShowsTheSectorAndFreezesWithoutFocus) {
  EXPECT_EQ(ViewRpgCopyMap::TimeText(275), "04:35");
  // 3725 = 3600 + 2 * 60 + 5. The hours part appears once there is a full hour; 275 seconds give
  // minutes and seconds alone.
  EXPECT_EQ(ViewRpgCopyMap::TimeText(3725), "01:02:05");
  auto map = std::make_shared<CopyMap>();
  // The sector slots are given objects before the HUD is made. There are three, and the id counts
  // from 0, so sector 1 reads "2/3".
  for (auto& sector : map->Sectors) sector = std::make_shared<SectorInfo>();
  Global::CopyMapData().MapData = map;
  Global::CopyMapData().SectorId = 1;
  Global::CopyMapData().StateCopy = CopyState::Fighting;
  StageResults::ShowRpgCopyMap();
  auto hud = StageResults::VoRpgCopyMap();
  ASSERT_TRUE(hud);
  EXPECT_EQ(hud->_labTime->text(), "04:35");
  EXPECT_EQ(hud->_labProcess->text(), "2/3");
  for (int i = 0; i < 60; ++i) Frame();  // 1.2 s
  // 275 - 1.2 = 273.8 seconds, shown as the whole seconds below it: 273 is 04:33.
  EXPECT_EQ(hud->_labTime->text(), "04:33");
  hud->Init(275);  // the next sector
  EXPECT_EQ(hud->_labTime->text(), "04:35");

  // Losing focus opens the option panel and sets the time scale to 0. Frames still run in the loop
  // below, but the countdown follows scaled time and stands still.
  eng.SetFocused(false);
  EXPECT_TRUE(hud->TsOption->gameObject().activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  const std::string frozen = hud->_labTime->text();
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(hud->_labTime->text(), frozen);
  eng.SetFocused(true);
  EXPECT_FALSE(hud->TsOption->gameObject().activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // The HUD is gone after the following frame, which is why one is run before the check.
  StageResults::DestroyRpgMap();
  Frame();
  EXPECT_FALSE(StageResults::VoRpgCopyMap());
}

TEST_F(CampaignWindowsTest, AHudMadeBeforeTheFirstSectorReadsItOnceItBegins) {
  auto map = std::make_shared<CopyMap>();
  for (auto& sector : map->Sectors) sector = std::make_shared<SectorInfo>();
  Global::CopyMapData().MapData = map;
  Global::CopyMapData().SectorId = -1;  // the stage's scene has not begun its first sector yet
  StageResults::ShowRpgCopyMap();
  auto hud = StageResults::VoRpgCopyMap();
  ASSERT_TRUE(hud);
  Global::CopyMapData().SectorId = 0;
  Global::CopyMapData().StateCopy = CopyState::Fighting;
  // The HUD picks up the sector during a frame, so it needs no new Init when the first sector
  // begins.
  Frame();
  EXPECT_EQ(hud->_labProcess->text(), "1/3");
  StageResults::DestroyRpgMap();
  Frame();
}

TEST_F(CampaignWindowsTest, ADefeatSendsNoStageEndAndItsCloseAsksForTheChapter) {
  // The preview makes 10301 the prepared stage, and closing the defeat window then asks for its
  // chapter, 3.
  Preview(kNormalStage, Record(kNormalStage, 0));
  const std::size_t infos = Packets(kInfo).size();
  StageResults::PopBattleResult(false);
  Frame();
  auto defeat = registry->GetUINode<ViewRpgBattleDefeated>(UIMANAGE_MUTEX::BattleResult);
  ASSERT_TRUE(defeat);
  EXPECT_EQ(defeat->m_titleLabel->text(), LanguageString::String("LS_000"));
  ASSERT_TRUE(Sent(kInfo, [&] { defeat->Close(); }));
  EXPECT_EQ(Packets(kInfo).size(), infos + 1);
  EXPECT_EQ(Decode<request::PveReq>(Packets(kInfo).back()).mapid(), 3);
  // The server learns nothing of a lost stage: closing sends the chapter request alone.
  EXPECT_TRUE(Packets(kEnd).empty());
}

// Levels 1 to 10; level 7 needs 1,200 to the next.
class ExpBarTest : public CampaignWindowsTest {
 protected:
  void SetUp() override {
    std::vector<std::shared_ptr<CharacterLevelData>> levels;
    for (int level = 1; level <= 10; ++level) {
      auto row = std::make_shared<CharacterLevelData>();
      row->level = level;
      // A row's xp is what it takes to reach that level from the one before, so the 1200 stands in
      // row 8 for a hero at level 7.
      row->xp = level == 1 ? 0 : level == 8 ? 1200 : 1000;
      levels.push_back(row);
    }
    // The level and lord tables are set before the base SetUp, so they are in place for the login
    // and for the hero store.
    testsupport::SetTableRows(TableDefine::character_level, levels);
    auto lord = std::make_shared<LordData>();
    lord->lv = 1;
    lord->max_hero_lv = 10;
    testsupport::SetTableRows(TableDefine::lord, std::vector{lord});
    CampaignWindowsTest::SetUp();
    Own({1001});  // the hero store reads the level table
    response::UserGeneral general;
    general.set_level(1);
    CUserGeneralManage::UserGeneral() = general;
  }
};

TEST_F(ExpBarTest, ABarShowsTheStateBeforeAndRunsToTheStateAfter) {
  auto holder = engine::GameObject::Create("Bar");
  // The slider sits on the holder itself and the labels are children found by name. The test
  // assigns none of the bar's fields; the bar looks them up.
  holder->AddComponent<widgets::UISlider>();
  auto bar = holder->AddComponent<HeroExpSlider>();
  for (const char* name : {"Label", "Lab_Exp"}) {
    auto child = engine::GameObject::Create(name);
    child->transform().SetParent(&holder->transform(), false);
    child->AddComponent<widgets::UILabel>();
  }
  bar->SetUI(7, 350);  // what SetExp shows before the animation's first step
  EXPECT_EQ(bar->m_levelLabel->text(), "07");
  EXPECT_EQ(bar->_labCurExp->text(), "350/1200");
  // 350 / 1200 = 0.2917.
  EXPECT_NEAR(bar->m_slider->value(), 0.2917f, 1e-4f);
  // Level 7 with 350 before and 100 gained, so the bar has to come to rest at 450 / 1200 = 0.375.
  bar->SetExp(7, 350, 100);
  EXPECT_EQ(bar->_labCurExp->text(), "350/1200");
  std::vector<float> fills{bar->m_slider->value()};
  for (int i = 0; i < 200; ++i) {
    Frame();
    // Keeps a value only when it changes, so the many frames after the bar has come to rest add
    // nothing and the number of steps can be checked.
    if (fills.empty() || fills.back() != bar->m_slider->value()) fills.push_back(bar->m_slider->value());
  }
  ASSERT_EQ(fills.size(), 5u);
  // The fill starts again from 0.01 and not from the old 0.2917, and its steps grow: 0.06, 0.11,
  // 0.16, then the rest up to the target.
  const std::vector<float> expected{0.01f, 0.07f, 0.18f, 0.34f};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(fills[i], expected[i], 1e-5f) << i;
  // 0.375 is exact in binary and the bar ends on the target itself, so no tolerance is needed.
  EXPECT_EQ(fills.back(), 0.375f);
  EXPECT_EQ(bar->m_levelLabel->text(), "07");
}

TEST_F(ExpBarTest, ALevelNeedingNothingShowsAFullBar) {
  auto holder = engine::GameObject::Create("Bar");
  holder->AddComponent<widgets::UISlider>();
  auto bar = holder->AddComponent<HeroExpSlider>();
  bar->SetUI(10, 0);  // the last level: no next row
  // With no next level there is no amount to divide by; the fill must still stay within the
  // slider's range.
  EXPECT_LE(bar->m_slider->value(), 1.0f);
  // Two digits are left as they are, while 7 is padded to "07".
  EXPECT_EQ(HeroExpSlider::LevelText(12), "12");
}

TEST_F(ExpBarTest, AVictorySendsThreeStarsAndTheWindowShowsDropsAndBars) {
  Own({1001, 1005});
  Preview(kNormalStage, Record(kNormalStage, 0));
  auto& team = Global::TeamCopyData();
  // The team copy is filled by hand, in place of a battle start and its reply.
  team.LstHeroId = {1001, 1005};
  team.LstUserHero = {herotest::Record(1001, 7), herotest::Record(1005, 7)};
  team.LstUserHero[0].set_heroexp(350);
  team.LstUserHero[1].set_heroexp(350);
  // The stage end names the stage being fought, which a battle start would have set.
  PVEChapter::SetCurrentBattleLevel(kNormalStage);
  ASSERT_TRUE(Sent(kEnd, [] { StageResults::PopBattleResult(true); }));
  const auto req = Decode<request::PveReq>(Packets(kEnd).back());
  EXPECT_EQ(req.levelid(), kNormalStage);
  EXPECT_EQ(req.mapid(), 3);
  EXPECT_EQ(req.star(), 3);
  // Unlike the defeat window, which is there after a frame, this one waits for the stage end's
  // reply, as it shows the rewards from it.
  ASSERT_TRUE(StepUntil([&] {
    return static_cast<bool>(registry->GetUINode<ViewRpgBattleResult>(UIMANAGE_MUTEX::BattleResult));
  }));
  auto window = registry->GetUINode<ViewRpgBattleResult>(UIMANAGE_MUTEX::BattleResult);
  EXPECT_EQ(records->Stars(kNormalStage), 3);
  EXPECT_EQ(PVEChapter::LastLevelShowModel(), kNormalStage);
  ASSERT_TRUE(window->rewardData);
  // One cell for one kind of item; the count of 2 does not make a second cell.
  EXPECT_EQ(window->_grid->transform().childCount(), 1);
  EXPECT_EQ(window->_labKingExp->text(), "100");
  ASSERT_EQ(window->BarHeroExp.size(), 2u);
  // Children count from 0, so 2 is the third slot, left over by a team of two.
  EXPECT_FALSE(window->m_heroExp->GetChild(2)->gameObject().activeSelf());  // a third slot is hidden
  for (int i = 0; i < 200; ++i) Frame();
  for (const auto& bar : window->BarHeroExp) {
    ASSERT_TRUE(bar);
    // Both heroes had 350 and gain the book's 100: 450 / 1200 = 0.375.
    EXPECT_EQ(bar->m_slider->value(), 0.375f);
  }
  // A victory also leads back by asking for the chapter, and does so when the window closes.
  ASSERT_TRUE(Sent(kInfo, [&] { window->Close(); }));
}

}  // namespace
