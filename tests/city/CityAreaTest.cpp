// The city areas: the state rule and the login fill, the marker's settings key, and the whole
// road of an area over the fake server: the marker opens the campaign, the attack goes out three
// seconds later from the frame loop, and the replay's result opens the next area, its marker and
// its effects, with the unlock window; a victory short of a glorious one leaves the area locked,
// and the replay asked for again (201) is the same battle.
#include <string>
#include <vector>

#include "UpgradeFixture.h"
#include "battle/GlobalRPG.h"
#include "battle/RegisterRPG.h"
#include "city/CityAreaItem.h"
#include "city/CityAreaManager.h"
#include "city/UnlockBuildItem.h"
#include "city/ViewUnlockCityArea.h"
#include "citybattle/CBaseAiCorpsManage.h"
#include "citybattle/ViewCampaign.h"
#include "citybattle/ViewCampaignBattleDetail.h"
#include "citybattle/ViewCityBattleResult.h"
#include "core/Global.h"
#include "core/Scenes.h"
#include "data/CampaignTables.h"
#include "data/QuestTables.h"
#include "data/TextTables.h"
#include "march/ViewMarchTroops.h"
#include "platform/engine/Rendering.h"
#include "platform/engine/SettingsStore.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UITable.h"
#include "player/CUserGeneralManage.h"
#include "player/UserInfo.h"
#include "quest/ViewGuideTalk.h"
#include "tests/support/CityAreaAnswers.h"
#include "ui/StatisticsRows.h"
#include "ui/UIFollowTarget.h"
#include "ui/ViewMessagePanel.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace citytest;
using engine::Ref;

// Makes an area row. The campaign id decides the area's state: -1 is open from the start, while a
// positive one has to be won.
std::shared_ptr<CityAreaData> Area(int id, int campaign, std::string castle = "", std::string end = "") {
  auto row = std::make_shared<CityAreaData>();
  row->id = id;
  row->campaign_id = campaign;
  row->castle = std::move(castle);
  row->end_dialogue_id = std::move(end);
  return row;
}

// Makes a city position belonging to an area; `kinds` lists the building ids that can stand there,
// separated by bars.
std::shared_ptr<CityDefaultData> Position(int id, int area, std::string kinds, std::string name = "") {
  auto row = std::make_shared<CityDefaultData>();
  row->id = id;
  row->belong_area = area;
  row->building_list = std::move(kinds);
  row->name = std::move(name);
  return row;
}

// Four areas in a row: 301 is open, and 302, 303 and 304 hang on campaigns 101, 102 and 103. The
// tests without a scene work on the manager's static state alone.
class CityAreaTest : public UpgradeFixture {
 protected:
  void SetUp() override {
    // The tables are set before the base SetUp, because the login inside it already picks the
    // current campaign from them.
    testsupport::SetTableRows(TableDefine::city_area,
                              std::vector<std::shared_ptr<CityAreaData>>{
                                  Area(301, -1), Area(302, 101, "castle_east", "1002"),
                                  Area(303, 102, "castle_north"), Area(304, 103, "castle_south")});
    // Positions 20 and 21 both belong to area 302 and share kind 100400, so the unlock window has
    // a duplicate to fold into one row.
    testsupport::SetTableRows(TableDefine::city_default, std::vector<std::shared_ptr<CityDefaultData>>{
                                                             Position(20, 302, "100400|100900"),
                                                             Position(21, 302, "100400", "tips_east"),
                                                             Position(22, 303, "100900", "tips_north")});
    auto campaign = std::make_shared<BattleConfigData>();
    campaign->id = 101;
    campaign->lord_exp = 200;
    campaign->hero_exp = 150;
    testsupport::SetTableRows(TableDefine::campaign_config,
                              std::vector<std::shared_ptr<BattleConfigData>>{campaign});
    UpgradeFixture::SetUp();
  }
  // Empties the list of won campaigns, so the login counts as that of a player who has not won
  // any.
  response::LoginResponse Reply() override {
    auto reply = UpgradeFixture::Reply();
    reply.clear_unlockedbattleid();
    return reply;
  }
  static response::LoginResponse Won(std::vector<int> ids) {
    response::LoginResponse reply;
    for (int id : ids) reply.add_unlockedbattleid(id);
    return reply;
  }
  static EmCityAreaState State(int area) { return CityAreaManager::GetCityAreaState(area); }
};

// The state follows from comparing an area's campaign with the current one, 101: area 302 has
// exactly that campaign and can be attacked, while 303 waits behind it with 102.
TEST_F(CityAreaTest, AFirstLoginMakesTheFirstPositiveCampaignTheNext) {
  EXPECT_EQ(CityAreaManager::_maxCurBattleId(), 101);
  EXPECT_EQ(State(301), EmCityAreaState::Unlock) << "a negative campaign is open from the start";
  EXPECT_EQ(State(302), EmCityAreaState::CanUnLock);
  EXPECT_EQ(State(303), EmCityAreaState::Lock);
  EXPECT_EQ(State(0), EmCityAreaState::Lock) << "an area without a table row is locked";
}

TEST_F(CityAreaTest, TheWonListMovesTheCurrentCampaignOn) {
  struct Case {
    std::vector<int> won;
    int current;
  };
  // The current campaign is one above the highest won, whatever the order of the list: {102, 101}
  // gives 103 just as {101, 102} does. With nothing won, it is the first positive campaign of the
  // table.
  const Case cases[] = {{{}, 101}, {{101, 102}, 103}, {{102, 101}, 103}, {{5}, 6}, {{5, 101}, 102}};
  for (const auto& c : cases) {
    CityAreaManager::_maxCurBattleId() = 0;  // a first login of the run
    CityAreaManager::LoginReceive(Won(c.won));
    EXPECT_EQ(CityAreaManager::_maxCurBattleId(), c.current) << ::testing::PrintToString(c.won);
    // The list itself is kept as the server sent it, without sorting.
    EXPECT_EQ(CityAreaManager::LstUserCityArea(), c.won);
  }
}

// Winning 101 makes 102 current. A login that lists only 101 is below that and changes nothing;
// one that also lists 102 moves the current campaign to 103, which opens area 303 and makes 304
// the next.
TEST_F(CityAreaTest, ALaterLoginKeepsTheCurrentCampaignAndRaisesItOnlyFromWinsAtOrAboveIt) {
  CityAreaManager::UpdateLst(101);
  EXPECT_EQ(CityAreaManager::_maxCurBattleId(), 102);
  CityAreaManager::LoginReceive(Won({101}));
  EXPECT_EQ(CityAreaManager::_maxCurBattleId(), 102);
  CityAreaManager::LoginReceive(Won({101, 102}));
  EXPECT_EQ(CityAreaManager::_maxCurBattleId(), 103);
  EXPECT_EQ(State(302), EmCityAreaState::Unlock);
  EXPECT_EQ(State(303), EmCityAreaState::Unlock);
  EXPECT_EQ(State(304), EmCityAreaState::CanUnLock);
}

// The key is made of the player's id, "_area_unlock_" and the campaign id. While it is stored, an
// area that could be attacked reads as Battle instead of CanUnLock.
TEST_F(CityAreaTest, TheMarkerKeyBelongsToThePlayerAndIsForgottenOnceTheCampaignIsWon) {
  EXPECT_EQ(CityAreaManager::UnlockKey(101), "880001_area_unlock_101");
  engine::SettingsStore::SetInt("880001_area_unlock_101", 1);
  EXPECT_EQ(State(302), EmCityAreaState::Battle);
  // A new UserInfo changes the id in the key, so the stored entry is no longer found. The first
  // player is put back because the checks below need its key again.
  const auto player = std::exchange(GlobalData::m_userInfo(), std::make_shared<UserInfo>());
  EXPECT_EQ(State(302), EmCityAreaState::CanUnLock) << "another account on the device";
  GlobalData::m_userInfo() = player;
  CityAreaManager::LoginReceive(Won({}));
  EXPECT_EQ(State(302), EmCityAreaState::Battle) << "a campaign not won keeps its key";
  CityAreaManager::LoginReceive(Won({101}));
  EXPECT_FALSE(engine::SettingsStore::HasKey("880001_area_unlock_101"));
  EXPECT_EQ(State(302), EmCityAreaState::Unlock);
}

// Area 302 gives the number 2, and the one-digit id 7 gives itself. The flag chooses the ending:
// _1 for the waiting effect, _2 for the one shown while an attack goes out.
TEST_F(CityAreaTest, EffectNamesTakeTheThirdDigitOfTheArea) {
  EXPECT_EQ(CityAreaItem::EffectName(302, false), "block_2_1");
  EXPECT_EQ(CityAreaItem::EffectName(302, true), "block_2_2");
  EXPECT_EQ(CityAreaItem::EffectName(7, false), "block_7_1");
}

// No area is named in CurUnlockData here, so even a reported win returns false and records no
// campaign.
TEST_F(CityAreaTest, FinishingWithoutAnAreaUnderAttackChangesNothing) {
  EXPECT_FALSE(CityAreaManager::FinishBattle(true));
  EXPECT_TRUE(CityAreaManager::LstUserCityArea().empty());
  EXPECT_EQ(CityAreaManager::_maxCurBattleId(), 101);
}

// The home city's areas in a scene, with the castles and effects of the building pool.
class CityAreaSceneTest : public CityAreaTest {
 protected:
  void SetUp() override {
    // Each template holds a child of the template's own name. The instance placed in the scene is
    // renamed to "castle" or "effect", so the child is what still tells which template was used.
    for (const char* name :
         {"castle_east", "castle_north", "block_2_1", "block_2_2", "block_3_1", "block_3_2"})
      AddTemplate(std::string("Building/") + name + ".prefab",
                  std::string("<Template><GameObject name=\"") + name +
                      "\"><Component type=\"MeshRenderer\"/><GameObject name=\"" + name +
                      "\"/></GameObject></Template>");
    CityAreaTest::SetUp();
    // The battle hub as the start-up binds it: a replay's finish report ends the area battle.
    RegisterRPG::RegisterBaseAiCorps();
    support::AddCityAreaAnswers(server, outcome, GlobalRPG::m_userInfo().userID);
    areas = engine::GameObject::Create("CityAreas");
    // Each anchor stands at x equal to its area id, which lets a position check tell the areas
    // apart: 303 is found at (303, 0, 0).
    for (int id : {301, 302, 303, 304}) {
      auto anchor = engine::GameObject::Create(std::to_string(id));
      anchor->transform().SetParent(&areas->transform(), false);
      anchor->transform().SetLocalPosition(glm::vec3(static_cast<float>(id), 0.0f, 0.0f));
      for (const char* child : {"castle", "cloud", "campos"}) {
        auto part = engine::GameObject::Create(child);
        part->transform().SetParent(&anchor->transform(), false);
      }
    }
    // Added only once the anchors and their parts stand, as the manager builds its areas on them.
    areas->AddComponent<CBaseCityAreaManager>();
    Built();
  }
  // Frames until every area that is not open has its component started.
  void Built() {
    // A fixed number of frames without a check of its own; the tests look up Item() afterwards to
    // see what was built.
    for (int i = 0; i < 20; ++i) Frame();
  }
  // Looks the area up without adding an entry; an area without a component gives an empty
  // reference.
  Ref<CityAreaItem> Item(int area) const {
    const auto& items = CityAreaItem::DicCityAreaItem();
    const auto found = items.find(area);
    return found == items.end() ? Ref<CityAreaItem>() : found->second;
  }
  // The template an area's effect was made from (its templates carry a child of their name).
  static std::string Effect(const CityAreaItem& item) {
    if (!item._effect1 || item._effect1->name() != "effect" || item._effect1->transform().childCount() == 0)
      return "<none>";
    return item._effect1->transform().GetChild(0)->gameObject().name();
  }
  static bool Active(const engine::Transform* t) { return t && t->gameObject().activeSelf(); }
  // Taps through the open dialogue windows, keeping the id of the line each one shows first.
  void TalkThrough() {
    // Both kinds of dialogue window are tried, and hidden ones are skipped.
    for (auto id : {UIMANAGE_MUTEX::UIMANAGE_ViewGeneralTalk, UIMANAGE_MUTEX::UIMANAGE_ViewGuideTalk}) {
      auto talk = UINodeManager::Instance()->GetUINode<ViewGuideTalk>(id);
      if (!talk || !talk->gameObject().activeSelf()) continue;
      if (talk->_dialogConfigData) dialogues.push_back(talk->_dialogConfigData->id);
      // At most ten taps for each window, so a dialogue that does not end fails the test instead
      // of hanging it. The reference is tested again before each tap because a tap can close the
      // window.
      for (int line = 0; line < 10 && talk && talk->gameObject().activeSelf(); ++line) talk->OnClick();
    }
  }

  // How the fake server's replays end. It is read during SetUp, so a derived test has to set it
  // before calling this class's SetUp.
  fight::FightResult outcome = fight::GLORIOUS_VICTORY;
  Ref<engine::GameObject> areas;
  // The area of the open campaign window, and its state.
  std::vector<int> Opened() const {
    auto window = UINodeManager::Instance()->GetUINode<ViewCampaign>(UIMANAGE_MUTEX::UIMANAGE_ViewCampaign);
    if (!window || !window->gameObject().activeSelf()) return {};
    // An open window without an area gives {0}, which keeps it apart from the empty list for no
    // open window.
    return {window->_campaignData ? window->_campaignData->id : 0};
  }
  EmCityAreaState OpenedState() const {
    auto window = UINodeManager::Instance()->GetUINode<ViewCampaign>(UIMANAGE_MUTEX::UIMANAGE_ViewCampaign);
    return window ? window->_state : EmCityAreaState::Lock;
  }

  std::vector<int> dialogues;
};

// One area of each kind: 301 is open, 302 can be attacked and 303 is locked.
TEST_F(CityAreaSceneTest, EachAreaShowsItsState) {
  EXPECT_FALSE(Item(301)) << "an open area keeps no component";
  auto next = Item(302);
  ASSERT_TRUE(next);
  ASSERT_TRUE(next->m_viewCityArea);
  EXPECT_TRUE(next->m_viewCityArea->_battle->activeSelf());
  EXPECT_FALSE(next->m_viewCityArea->_lock->activeSelf());
  ASSERT_TRUE(next->m_viewCityArea->_follow);
  EXPECT_EQ(next->m_viewCityArea->_follow->target.Get(), next->_root.Get())
      << "the marker stays over its anchor";
  EXPECT_FALSE(Active(next->_cloud.Get()));
  ASSERT_TRUE(next->_castle);
  EXPECT_EQ(next->_castle->name(), "castle");
  EXPECT_FALSE(next->_castle->GetComponent<engine::MeshRenderer>()->enabled())
      << "campaign 101 hides its castle mesh";
  EXPECT_EQ(Effect(*next), "block_2_1");
  // The component's own cloud takes the day tint (area 302 is not open: no night yet).
  auto cloud = next->transform().Find("cloud");
  ASSERT_TRUE(cloud);
  EXPECT_EQ(cloud->gameObject().GetComponent<engine::MeshRenderer>()->material()->GetColor("Tint Color"),
            glm::vec4(0.463f, 0.447f, 0.427f, 1.0f));
  auto locked = Item(303);
  ASSERT_TRUE(locked && locked->m_viewCityArea);
  EXPECT_TRUE(locked->m_viewCityArea->_lock->activeSelf());
  EXPECT_FALSE(locked->m_viewCityArea->_battle->activeSelf());
  // The table row of 303 names a castle, but it is not placed while the area is locked; it appears
  // once the area can be attacked.
  EXPECT_FALSE(locked->_castle);
}

// Follows area 302 through its whole course. The steps build on each other: the marker tap stores
// the key, the attack brings the replay, closing the result rebuilds the areas, and the dialogue
// leads on to the unlock window.
TEST_F(CityAreaSceneTest, WinningTheCampaignOpensTheNextAreaItsMarkerAndItsEffects) {
  auto next = Item(302);
  ASSERT_TRUE(next && next->m_viewCityArea);
  ASSERT_TRUE(widgets::TouchDriver::Click(next->m_viewCityArea->_btn->gameObject()));
  Frame();
  // The tap stores the player's key for the campaign, and that alone turns CanUnLock into Battle.
  EXPECT_EQ(engine::SettingsStore::GetInt("880001_area_unlock_101"), 1);
  EXPECT_EQ(State(302), EmCityAreaState::Battle);
  EXPECT_EQ(Opened(), std::vector<int>{302});
  EXPECT_EQ(OpenedState(), EmCityAreaState::Battle);
  EXPECT_FALSE(next->m_viewCityArea->_btn->isEnabled());

  // The campaign window hides the city's managers until it closes.
  auto campaign = UINodeManager::Instance()->GetUINode<ViewCampaign>(UIMANAGE_MUTEX::UIMANAGE_ViewCampaign);
  ASSERT_TRUE(campaign);
  EXPECT_FALSE(CBaseCityAreaManager::Instance()->gameObject().activeSelf());
  // Closed by hand, without going through the march window; the test sends the attack itself
  // below.
  campaign->Close();
  EXPECT_TRUE(CBaseCityAreaManager::Instance()->gameObject().activeSelf());

  // The campaign window names the area and sends the attack: the battle effect starts at once,
  // the request only after three seconds of frames.
  ViewUnlockCityArea::CurUnlockData() = TableTool<CityAreaData>::GetTableDataRow(TableType::CityArea, 302);
  request::AttackAreaBattleReq req;
  req.set_battleid(101);
  req.set_areaid(302);
  req.add_hero(7);
  int replies = 0;
  CityAreaManager::SendBattle(req, [&] { ++replies; });
  EXPECT_EQ(Effect(*next), "block_2_2");
  // A frame is 20 ms, so 100 of them stay short of the three seconds, which take 150. Settling
  // before the check gives a request sent too early the chance to show up.
  for (int i = 0; i < 100; ++i) Frame();  // two seconds
  Settle();
  EXPECT_TRUE(Packets(104).empty());
  ASSERT_TRUE(StepUntil([&] { return replies == 1; }));
  EXPECT_EQ(Decode<request::AttackAreaBattleReq>(Packets(104).back()).battleid(), 101);

  // The replay was a glorious victory: its result records the win, the next campaign is
  // current; closing the result rebuilds the areas.
  EXPECT_EQ(CityAreaManager::LstUserCityArea(), std::vector<int>{101});
  // The win is already recorded at this point, while the result window is still open.
  auto result = UINodeManager::Instance()->GetUINode<ViewCityBattleResult>(UIMANAGE_MUTEX::CityBattleResult);
  ASSERT_TRUE(result);
  EXPECT_TRUE(dialogues.empty()) << "the end dialogue waits for the result to close";
  result->Close();
  // With 101 won the current campaign is 102, the one of area 303. The states change at once, but
  // the scene objects need the frames of Built() to follow.
  EXPECT_EQ(State(302), EmCityAreaState::Unlock);
  EXPECT_EQ(State(303), EmCityAreaState::CanUnLock);
  Built();
  EXPECT_FALSE(Item(302)) << "the opened area's component is gone";
  auto north = Item(303);
  ASSERT_TRUE(north && north->m_viewCityArea);
  EXPECT_TRUE(north->m_viewCityArea->_battle->activeSelf());
  ASSERT_TRUE(north->_castle);
  EXPECT_EQ(Effect(*north), "block_3_1");

  // The end dialogue, then the unlock window with each building kind of the area once.
  TalkThrough();
  EXPECT_EQ(dialogues, std::vector<int>{1002});
  auto window =
      UINodeManager::Instance()->GetUINode<ViewUnlockCityArea>(UIMANAGE_MUTEX::UIMANAGE_ViewUnlockCityArea);
  ASSERT_TRUE(window);
  Frame();
  std::vector<int> kinds;
  // Children that are not building rows are passed over, and -1 would stand for a row without a
  // building.
  for (int i = 0; i < window->_grid->transform().childCount(); ++i)
    if (auto row = window->_grid->transform().GetChild(i)->gameObject().GetComponent<UnlockBuildItem>())
      kinds.push_back(row->_building ? row->_building->id : -1);
  // Area 302's two positions list 100400 twice and 100900 once; each kind gets one row, in the
  // order of first appearance.
  EXPECT_EQ(kinds, (std::vector<int>{100400, 100900}));
  // The name of position 21, the only position of the area that was given one.
  EXPECT_EQ(Text(window->_labTips2), "tips_east");

  // Closing it shows the battle's experience once and forgets the area under attack.
  auto reward = std::make_shared<TextData>();
  reward->id = "battle_reward";
  reward->US = "Lord +{0}, heroes +{1}";
  testsupport::SetTableRows(TableDefine::text, std::vector<std::shared_ptr<TextData>>{reward});
  // Closed twice on purpose: the second close must not add another message, so the panel below
  // holds exactly one.
  window->Close();
  window->Close();
  EXPECT_FALSE(ViewUnlockCityArea::CurUnlockData());
  auto panel = ViewMessagePanel::Instance();
  ASSERT_TRUE(panel);
  // The numbers come from the row of campaign 101: lord_exp 200 fills {0} and hero_exp 150 fills
  // {1}.
  ASSERT_EQ(panel->m_gridTr->childCount(), 1);
  EXPECT_EQ(panel->m_gridTr->GetChild(0)->gameObject().GetComponent<MessageItem>()->m_meg,
            "Lord +200, heroes +150");
}

// The areas' road where the fake server's replays end in `Result`.
template <fight::FightResult Result>
class OutcomeAreaTest : public CityAreaSceneTest {
 protected:
  // The outcome has to be set first, since the base SetUp passes it on to the server's answers.
  void SetUp() override {
    outcome = Result;
    CityAreaSceneTest::SetUp();
  }
};
using LostAreaTest = OutcomeAreaTest<fight::DEFEAT>;
using VictoryAreaTest = OutcomeAreaTest<fight::VICTORY>;

// A defeat still answers the request and shows the result window, but no campaign is recorded and
// the area stays named as the one under attack.
TEST_F(LostAreaTest, ALostBattleRestoresTheEffectAndReopensTheCampaignAtTheNextEntry) {
  auto next = Item(302);
  ASSERT_TRUE(next);
  ViewUnlockCityArea::CurUnlockData() = TableTool<CityAreaData>::GetTableDataRow(TableType::CityArea, 302);
  int replies = 0;
  request::AttackAreaBattleReq req;
  req.set_battleid(101);
  CityAreaManager::SendBattle(req, [&] { ++replies; });
  ASSERT_TRUE(StepUntil([&] { return replies == 1; }));
  EXPECT_TRUE(CityAreaManager::LstUserCityArea().empty());
  auto result = UINodeManager::Instance()->GetUINode<ViewCityBattleResult>(UIMANAGE_MUTEX::CityBattleResult);
  ASSERT_TRUE(result);
  result->Close();
  // Area 302 can be attacked again because campaign 101 is still the current one.
  EXPECT_EQ(State(302), EmCityAreaState::CanUnLock);
  EXPECT_TRUE(ViewUnlockCityArea::CurUnlockData()) << "after a lost battle the area stays named";
  // Closing the result does not open the campaign by itself; that is left to the next entry of the
  // city.
  EXPECT_TRUE(Opened().empty());
  Built();
  // The next entry of the home city reopens the campaign with the toast.
  ASSERT_FALSE(SceneCastle::OnEntered().IsEmpty());
  // The entry event is raised by hand because the test does not change scenes.
  SceneCastle::OnEntered().Invoke();
  Frame();
  Frame();
  EXPECT_EQ(Opened(), std::vector<int>{302});
}

// Separates winning the battle from taking the area: the result shows its losses like any other,
// yet the list of won campaigns stays empty.
TEST_F(VictoryAreaTest, AVictoryWithFewerOwnLossesReadsAsWonButLeavesTheAreaLockedAndItsMarkerWaiting) {
  auto item = Item(302);
  ASSERT_TRUE(item);
  ViewUnlockCityArea::CurUnlockData() = TableTool<CityAreaData>::GetTableDataRow(TableType::CityArea, 302);
  request::AttackAreaBattleReq req;
  req.set_battleid(101);
  req.set_areaid(302);
  auto* army = req.add_army();
  army->set_armyid(1001);
  // The own losses are a tenth of the army sent, so 40 soldiers give the "4" read from the result
  // window.
  army->set_armynum(40);
  int replies = 0;
  CityAreaManager::SendBattle(req, [&] { ++replies; });
  EXPECT_EQ(Effect(*item), "block_2_2") << "the battle's effect while the attack goes out";
  ASSERT_TRUE(StepUntil([&] { return replies == 1; }));
  auto result = UINodeManager::Instance()->GetUINode<ViewCityBattleResult>(UIMANAGE_MUTEX::CityBattleResult);
  ASSERT_TRUE(result);
  EXPECT_EQ(Text(result->_labLeft), "4");
  EXPECT_EQ(Text(result->_labRight), "100");
  EXPECT_EQ(Text(result->_labDesc), "PVEui_010");
  EXPECT_TRUE(CityAreaManager::LstUserCityArea().empty()) << "only a glorious victory takes the area";
  // The same component as before the battle: its effect went from _1 to _2 and back without a
  // rebuild in between.
  ASSERT_TRUE(item);
  EXPECT_EQ(Effect(*item), "block_2_1") << "the marker's effect 1: waiting to be taken";

  // The replay asked for again (201) is the same battle, and it takes nothing either.
  result->Close();
  Global::SendRequestReplay();
  // The waiting flag falls once the replay has arrived, so LastBattle can be read after it.
  ASSERT_TRUE(StepUntil([&] { return !CBaseAiCorpsManage::m_waitPlayerLoading(); }));
  ASSERT_TRUE(ViewCityBattleResult::LastBattle());
  // The report number ends in campaign 101; without an attack before it, the replay is numbered
  // 900000.
  EXPECT_EQ(ViewCityBattleResult::LastBattle()->reportid(), 900101);
  result = UINodeManager::Instance()->GetUINode<ViewCityBattleResult>(UIMANAGE_MUTEX::CityBattleResult);
  ASSERT_TRUE(result && result->gameObject().activeSelf());
  EXPECT_EQ(Text(result->_labLeft), "4");
  EXPECT_EQ(Text(result->_labRight), "100");
  EXPECT_TRUE(CityAreaManager::LstUserCityArea().empty());
}

TEST_F(CityAreaSceneTest, AReplayAskedForBeforeAnyAttackIsTheStandInArmysBattle) {
  Global::SendRequestReplay();
  // LastBattle is an optional without a value until a replay has been received, which makes it the
  // sign to wait for.
  ASSERT_TRUE(StepUntil([&] { return ViewCityBattleResult::LastBattle().has_value(); }));
  const auto& log = *ViewCityBattleResult::LastBattle();
  EXPECT_EQ(log.reportid(), 900000);
  ASSERT_EQ(log.attacker().armyunit_size(), 1);
  EXPECT_EQ(log.attacker().armyunit(0).armyid(), 11);
  auto result = UINodeManager::Instance()->GetUINode<ViewCityBattleResult>(UIMANAGE_MUTEX::CityBattleResult);
  ASSERT_TRUE(result);
  EXPECT_EQ(Text(result->_labLeft), "10") << "a tenth of the stand-in's 100";
  EXPECT_EQ(Text(result->_labRight), "100") << "half the defenders";
}

TEST_F(CityAreaSceneTest, TheAreaBattleInformationComesBackToItsCaller) {
  response::CityAreaBattleResp info;
  bool answered = false;
  // The reply is copied out, because the checks run after the callback has returned.
  CityAreaManager::GetCityAreaInfo(101, [&](const response::CityAreaBattleResp& reply) {
    info = reply;
    answered = true;
  });
  ASSERT_TRUE(StepUntil([&] { return answered; }));
  EXPECT_EQ(Decode<request::IdReq>(Packets(103).back()).id(), 101);
  EXPECT_EQ(info.battleid(), 101);
  EXPECT_EQ(info.power(), 3000);
}

// Lock and battle sign are set anew by each state, whereas the button is only ever switched off in
// these steps.
TEST_F(CityAreaSceneTest, TheMarkerShowsTheLockOrTheBattleSignAndStaysDisabledOnceInBattle) {
  Ref<ViewCityArea> marker;
  ViewCityArea::ShowCityArea([&](const Ref<ViewCityArea>& made) { marker = made; });
  ASSERT_TRUE(marker);
  marker->transform().SetParent(Center(), false);
  Frame();
  struct Case {
    EmCityAreaState state;
    bool lock, battle, enabled;
  };
  // The cases share one marker, so their order matters. CanUnLock comes twice: before Battle the
  // button is enabled, and after it the battle sign returns but the button stays disabled.
  const Case cases[] = {{EmCityAreaState::Lock, true, false, true},
                        {EmCityAreaState::CanUnLock, false, true, true},
                        {EmCityAreaState::Unlock, false, false, true},
                        {EmCityAreaState::Battle, false, false, false},
                        {EmCityAreaState::CanUnLock, false, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    marker->UpdateSate(c.state);
    EXPECT_EQ(marker->_lock->activeSelf(), c.lock);
    EXPECT_EQ(marker->_battle->activeSelf(), c.battle);
    EXPECT_EQ(marker->_btn->isEnabled(), c.enabled);
  }
}

// Calls the end of the battle directly, without server or result window. With 302 named as the
// area under attack, the win of 101 is recorded, 102 becomes current and the end dialogue starts.
TEST_F(CityAreaSceneTest, FinishingTheAreaBattleRecordsTheWinAndPlaysTheEndDialogue) {
  ViewUnlockCityArea::CurUnlockData() = TableTool<CityAreaData>::GetTableDataRow(TableType::CityArea, 302);
  EXPECT_TRUE(CityAreaManager::FinishBattle(true));
  EXPECT_EQ(CityAreaManager::LstUserCityArea(), std::vector<int>{101});
  EXPECT_EQ(CityAreaManager::_maxCurBattleId(), 102);
  TalkThrough();
  EXPECT_EQ(dialogues, std::vector<int>{1002});
  EXPECT_TRUE(
      UINodeManager::Instance()->GetUINode<ViewUnlockCityArea>(UIMANAGE_MUTEX::UIMANAGE_ViewUnlockCityArea));
}

TEST_F(CityAreaSceneTest, ARebuildGivesAnAreaInBattleItsCastleAndEffectButNoMarker) {
  // Holds the component itself, so it turns false when the rebuild destroys it.
  const Ref<CityAreaItem> before = Item(302);
  ASSERT_TRUE(before && before->m_viewCityArea);
  // Writes the key that a marker tap would store, which puts the area into Battle without opening
  // the campaign window.
  engine::SettingsStore::SetInt(CityAreaManager::UnlockKey(101), 1);
  CBaseCityAreaManager::Instance()->Rebuild();
  Built();
  EXPECT_FALSE(before) << "the rebuild replaces the area's component";
  auto item = Item(302);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->_state, EmCityAreaState::Battle);
  EXPECT_FALSE(item->m_viewCityArea);
  ASSERT_TRUE(item->_castle);
  EXPECT_EQ(item->_castle->transform().parent(), item->_castleRoot.Get());
  // Still the waiting effect, although the state is Battle: _2 comes with the sending of an
  // attack, not with the state.
  EXPECT_EQ(Effect(*item), "block_2_1");
  EXPECT_FALSE(Active(item->_cloud.Get()));
}

// The load of an area's template may call back after the build has gone on to other areas: each
// arrival still lands under its own area's anchor with its own id, in whatever order they come.
TEST_F(CityAreaSceneTest, ATemplateArrivingLateLandsUnderItsOwnArea) {
  const auto manager = CBaseCityAreaManager::Instance();
  ASSERT_TRUE(manager);
  auto anchor = [&](int id) { return areas->transform().Find(std::to_string(id)); };
  // Each callback is made with its own anchor and id, so it does not depend on the area the build
  // has reached when it is finally called.
  auto arrival303 = CBaseCityAreaManager::AreaArrival(manager, anchor(303), 303);
  auto arrival304 = CBaseCityAreaManager::AreaArrival(manager, anchor(304), 304);
  const auto item = [](const char* name) {
    return engine::GameObject::Create(name)->AddComponent<CityAreaItem>();
  };
  const auto late304 = item("late304");
  const auto late303 = item("late303");
  // Called in the opposite order to their making; a shared "current area" would put both items in
  // the wrong place.
  arrival304(late304);
  arrival303(late303);
  for (const auto& [id, arrived] : {std::pair{303, late303}, std::pair{304, late304}}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(arrived->transform().parent(), anchor(id).Get());
    // The arrival renames the item, which was made as "late303" or "late304".
    EXPECT_EQ(arrived->gameObject().name(), "CityAreaItem");
    EXPECT_EQ(arrived->CityAreaId, id);
    // SetUp had already built components for both areas; the later arrivals take their place in
    // the manager's map.
    EXPECT_EQ(manager->DicCityAreas[id], arrived);
  }
  // A manager gone by then keeps nothing; the template still lands under its anchor.
  auto orphan = CBaseCityAreaManager::AreaArrival({}, anchor(302), 302);
  const auto late302 = item("late302");
  orphan(late302);
  // Parent and id are set even with an empty manager reference; only the entry in its map is left
  // out.
  EXPECT_EQ(late302->transform().parent(), anchor(302).Get());
  EXPECT_EQ(late302->CityAreaId, 302);
}

// Zero is the answer both for an open area, whose anchor exists, and for an unknown id, so a
// caller cannot tell the two apart by it.
TEST_F(CityAreaSceneTest, AnAreaIsFoundAtItsAnchorAndAnAreaWithoutComponentAtZero) {
  const auto manager = CBaseCityAreaManager::Instance();
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->GetCityAreaById(303), glm::vec3(303.0f, 0.0f, 0.0f));
  EXPECT_EQ(manager->GetCityAreaById(301), glm::vec3(0.0f)) << "an open area keeps no component";
  EXPECT_EQ(manager->GetCityAreaById(999), glm::vec3(0.0f));
}

}  // namespace

// ---- The attack windows of an area over the fake server ----

class CampaignWindowsTest : public CityAreaSceneTest {
 protected:
  // Returns the window whether it is shown or hidden; a test for an open campaign has to look at
  // activeSelf as well.
  Ref<ViewCampaign> Campaign() const {
    return UINodeManager::Instance()->GetUINode<ViewCampaign>(UIMANAGE_MUTEX::UIMANAGE_ViewCampaign);
  }
  Ref<ViewCampaignBattleDetail> Report() const {
    return UINodeManager::Instance()->GetUINode<ViewCampaignBattleDetail>(
        UIMANAGE_MUTEX::ShowMarchDetailInfo);
  }
  // Opens the campaign the way a player does, by tapping the marker. It returns a value, so it
  // cannot use the ASSERT macros; it records the failure and gives back an empty reference, which
  // the tests check.
  Ref<ViewCampaign> OpenCampaign() {
    auto next = Item(302);
    EXPECT_TRUE(next && next->m_viewCityArea);
    if (!next || !next->m_viewCityArea) return {};
    widgets::TouchDriver::Click(next->m_viewCityArea->_btn->gameObject());
    Frame();
    return Campaign();
  }
  // The report's rows: key and value of each, in the table's order.
  static std::vector<std::string> Rows(const ViewCampaignBattleDetail& report) {
    std::vector<std::string> rows;
    if (!report._grid) return rows;
    for (int i = 0; i < report._grid->transform().childCount(); ++i) {
      auto& child = report._grid->transform().GetChild(i)->gameObject();
      if (auto row = child.GetComponent<StatisticsGridContent>())
        rows.push_back(
            Text(row->transform().Find("Lab_Key")->gameObject().GetComponent<widgets::UILabel>()) + "=" +
            Text(row->transform().Find("Lab_Value")->gameObject().GetComponent<widgets::UILabel>()));
    }
    return rows;
  }
  // The table's own row, not a copy: what a test writes into it is what the windows read. SetUp
  // makes a new row for each test.
  static std::shared_ptr<BattleConfigData> Battle() {
    return TableTool<BattleConfigData>::GetTableDataRow(TableType::CampaignData, 101);
  }
};

// The march window is opened by the campaign's answer and gets its two callbacks from there: one
// judges the might, the other sends the attack.
TEST_F(CampaignWindowsTest, TheMarkerOpensTheCampaignWhoseAnswerOpensTheMarchWindowAndGoSendsTheAttack) {
  // A limit in percent: half of the defenders' 3000 is 1500, and might below that makes the check
  // return true.
  Battle()->power_limit = 50;
  CUserGeneralManage::UserGeneral() = response::UserGeneral();
  // The general's hero id travels with the attack and comes back as generalid 1001 in the request.
  CUserGeneralManage::UserGeneral()->set_heroid(1001);
  auto campaign = OpenCampaign();
  ASSERT_TRUE(campaign);
  EXPECT_FALSE(campaign->_btnBattle->gameObject().activeSelf()) << "the battle button stays hidden";
  ASSERT_TRUE(StepUntil([&] { return campaign->_info.has_value(); }));
  EXPECT_EQ(Decode<request::IdReq>(Packets(103).back()).id(), 101);
  auto march = ViewMarchTroops::Instance();
  ASSERT_TRUE(march && march->gameObject().activeSelf());
  EXPECT_TRUE(march->DontPopBak);
  EXPECT_EQ(campaign->_marchTroops.Get(), march.Get());
  // Might below half the defenders' 3000 warns the player first.
  ASSERT_TRUE(march->checkMarchPowerful);
  // No army and no heroes make a might of 0, which is below 1500.
  EXPECT_TRUE(march->checkMarchPowerful({}, {}));

  common::ArmyInfo army;
  army.set_armyid(1001);
  army.set_armynum(40);
  ASSERT_TRUE(march->onClickMarch);
  // Calls the callback directly, so the might warning that the go button would show first is not
  // part of this test.
  march->onClickMarch({army}, {7}, 1.0f);
  EXPECT_FALSE(Campaign() && Campaign()->gameObject().activeSelf()) << "the campaign window closed";
  EXPECT_TRUE(CBaseCityAreaManager::Instance()->gameObject().activeSelf());
  // Naming the area belongs to sending the attack; the end of the battle needs it to know which
  // campaign was won.
  ASSERT_TRUE(ViewUnlockCityArea::CurUnlockData());
  EXPECT_EQ(ViewUnlockCityArea::CurUnlockData()->id, 302);
  ASSERT_TRUE(StepUntil([&] { return !Packets(104).empty(); }));
  const auto req = Decode<request::AttackAreaBattleReq>(Packets(104).back());
  EXPECT_EQ(req.battleid(), 101);
  EXPECT_EQ(req.areaid(), 302);
  EXPECT_EQ(std::vector<int>(req.hero().begin(), req.hero().end()), std::vector<int>{7});
  ASSERT_EQ(req.army_size(), 1);
  EXPECT_EQ(req.army(0).armynum(), 40);
  EXPECT_EQ(req.generalid(), 1001);

  // The replay's result shows the own losses left: a tenth of the 40 against half the defenders.
  ASSERT_TRUE(StepUntil([&] {
    auto result =
        UINodeManager::Instance()->GetUINode<ViewCityBattleResult>(UIMANAGE_MUTEX::CityBattleResult);
    return result && result->gameObject().activeSelf();
  }));
  auto result = UINodeManager::Instance()->GetUINode<ViewCityBattleResult>(UIMANAGE_MUTEX::CityBattleResult);
  EXPECT_EQ(Text(result->_labLeft), "4");
  EXPECT_EQ(Text(result->_labRight), "100");
}

// The opening's request and the info tap use the same message number. One answer has to open the
// march window and the other the report, so finding both proves that neither callback took the
// other's place.
TEST_F(CampaignWindowsTest, TwoAnswersInFlightReachTheirOwnCallbacksAndASecondInfoTapSendsNothing) {
  auto campaign = OpenCampaign();
  ASSERT_TRUE(campaign && campaign->_btnInfo);
  EXPECT_FALSE(campaign->_info) << "the opening's answer is still under way";
  // The first tap sets isRequesting and the second is dropped because of it, which leaves two
  // requests in all, counting the opening's.
  campaign->InfoOnClick();
  campaign->InfoOnClick();
  EXPECT_TRUE(campaign->isRequesting);
  ASSERT_TRUE(StepUntil([&] { return Report() && !campaign->isRequesting; }));
  Settle();
  EXPECT_EQ(Packets(103).size(), 2u) << "the opening's and one info tap";
  EXPECT_TRUE(ViewMarchTroops::Instance() && ViewMarchTroops::Instance()->gameObject().activeSelf());
  ASSERT_TRUE(Report());
  EXPECT_EQ(Report()->_campaignInfo.wallhealth(), 1500);
}

TEST_F(CampaignWindowsTest, MightBelowTheDefendersShareAsksBeforeGoSendsTheAttack) {
  Battle()->power_limit = 50;
  auto campaign = OpenCampaign();
  ASSERT_TRUE(campaign);
  ASSERT_TRUE(StepUntil([&] { return campaign->_info.has_value(); }));
  auto march = ViewMarchTroops::Instance();
  ASSERT_TRUE(march && march->gameObject().activeSelf());
  // The selected 40 soldiers must survive the cancel, as they are what the confirmed attack
  // carries at the end.
  march->SelectArmyChange({{1001, 40}}, 40);
  // Gives back the dialog only while it is visible, so a window that was closed but kept does not
  // count as asking.
  const auto dialog = [] {
    auto shown = UINodeManager::Instance()->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
    return shown && shown->gameObject().activeSelf() ? shown : Ref<ViewSureOption>();
  };
  march->GoOnClick();
  ASSERT_TRUE(dialog()) << "might 0 is below half the defenders' 3000";
  EXPECT_EQ(Text(dialog()->m_contentLabel), "ui_battle_113");
  EXPECT_EQ(Text(dialog()->m_titleLabel), "TS_tip_009");
  ASSERT_TRUE(widgets::TouchDriver::Click(dialog()->_btnCancle->gameObject()));
  EXPECT_FALSE(ViewUnlockCityArea::CurUnlockData()) << "cancel sends nothing";
  // Cancelling leaves the march window usable, and the same warning comes again at the next try.
  march->GoOnClick();
  ASSERT_TRUE(dialog());
  ASSERT_TRUE(widgets::TouchDriver::Click(dialog()->_btnSure->gameObject()));
  // Confirming names the area at once; the request itself follows after the delay, hence the wait
  // below.
  ASSERT_TRUE(ViewUnlockCityArea::CurUnlockData());
  ASSERT_TRUE(StepUntil([&] { return !Packets(104).empty(); }));
  const auto req = Decode<request::AttackAreaBattleReq>(Packets(104).back());
  ASSERT_EQ(req.army_size(), 1);
  EXPECT_EQ(req.army(0).armyid(), 1001);
  EXPECT_EQ(req.army(0).armynum(), 40);
}

TEST_F(CampaignWindowsTest, AnInfoRequestWhoseAnswerIsDroppedFreesTheButton) {
  auto campaign = OpenCampaign();
  ASSERT_TRUE(StepUntil([&] { return campaign->_info.has_value(); }));
  // Set only after the opening's answer has arrived, so the error reaches the info request alone.
  server.ReplyTo(103, ServerPacket::Of(103, response::CityAreaBattleResp(), 12));  // an error status
  campaign->InfoOnClick();
  EXPECT_TRUE(campaign->isRequesting);
  // The flag must fall for a failed answer too, or every later tap on the info button would be
  // dropped.
  ASSERT_TRUE(StepUntil([&] { return !campaign->isRequesting; }));
  EXPECT_FALSE(Report()) << "no report without an answer";
}

TEST_F(CampaignWindowsTest, TheReportListsWallTrapsHeroesAndSoldiers) {
  auto battle = Battle();
  battle->wall_hp = 3000;
  battle->key_black_hero = "1001|3|2";
  // Three parts separated by commas. "1002|1|1" has the three fields a hero needs, while "7|1" has
  // two and "1003|2|2|9" has four, so both are left out. Together with the key hero 1001 that
  // makes two boxes.
  battle->black_hero = "1002|1|1,7|1,1003|2|2|9";
  const auto area = TableTool<CityAreaData>::GetTableDataRow(TableType::CityArea, 302);
  response::CityAreaBattleResp info;
  info.set_wallhealth(1500);
  // Two entries of the same trap id stay two rows, 30 and 20; they are not added up to 50.
  for (const int count : {30, 20}) {
    auto* trap = info.add_trap();
    trap->set_armyid(5001);
    trap->set_armynum(count);
  }
  auto* army = info.add_army();
  army->set_armyid(1001);
  army->set_armynum(1200);
  auto report = ViewCampaignBattleDetail::ShowMarchDetailInfo(area, info);
  ASSERT_TRUE(report);
  Frame();
  // The wall row shows the answer's health against wall_hp from the battle row, 1,500 of 3,000.
  // The soldiers' total comes before the rows of the single kinds and equals the only one here.
  EXPECT_EQ(Rows(*report),
            (std::vector<std::string>{"ui_battle_105=", "JZname100100=", "effect_906003=1,500/3,000",
                                      "scout_014=scout_025", "soldier_name_5001=30", "soldier_name_5001=20",
                                      "ui_battle_106=ui_battle_107", "XJGL_ui_009=Hidden soldiers1,200",
                                      "soldier_name_1001=1,200"}));
  ASSERT_TRUE(report->_gridHeroLst);
  EXPECT_EQ(report->_gridHeroLst->transform().childCount(), 2) << "the two- and four-field parts get no box";
  EXPECT_EQ(report->_gridHeroLst->transform().parent(), &report->_grid->transform());

  // Without an answer: a wall of 1000, no traps or soldiers.
  report->Close();
  Frame();
  auto empty = ViewCampaignBattleDetail::ShowMarchDetailInfo(area, std::nullopt);
  ASSERT_TRUE(empty);
  Frame();
  // The headings of traps and soldiers disappear with their rows, while the wall keeps its 3,000
  // maximum because that comes from the table and not from the answer.
  EXPECT_EQ(Rows(*empty),
            (std::vector<std::string>{"ui_battle_105=", "JZname100100=", "effect_906003=1,000/3,000",
                                      "ui_battle_106=ui_battle_107"}));
}
