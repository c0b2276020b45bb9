/*
 * Plays the zombie event of the home city against a loopback fake server, from its appearance to
 * the claim, the reward flight and the rating prompt. A test usually sets the tower level and the
 * end time, builds the event object with Place, taps it and steps frames until packets or models
 * reach the expected state. The end time, buildings, player and tutorial state live in statics,
 * and the device settings outlive an object, so the fixture and the tests reset what they rely on.
 * Settle comes before checks that nothing happened, to give late effects time to show.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "core/GlobalData.h"
#include "data/BuildingId.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Physics.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/WallClock.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "player/AwardResTarget.h"
#include "player/CUserProfile.h"
#include "player/ResourceItemMove.h"
#include "player/UserInfo.h"
#include "quest/TutorialManage.h"
#include "quest/ViewComingZ.h"
#include "quest/ViewComingZInfo.h"
#include "quest/ViewGeneralTalk.h"
#include "quest/ViewResMove.h"
#include "quest/ViewZombieTouch.h"
#include "tests/net/LoginFixture.h"
#include "tests/quest/QuestFixture.h"
#include "tests/support/ZombieAnswers.h"
#include "ui/UINodeManager.h"
#include "ui/ViewShowHeroModel.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace logintest;

constexpr int kClaim = 902;
constexpr int kRewardId = 3900011;

class ComingZTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    // The reward: wood and two items, nothing else.
    testsupport::SetTableRows(TableDefine::reward_client,
                              std::vector{questtest::RewardRow(kRewardId, 500, "200001|200002", "1|1")});
    testsupport::SetTableRows(TableDefine::item_client, std::vector{questtest::ItemRow(200001, 3, "item_a"),
                                                                    questtest::ItemRow(200002, 1, "item_b")});
    // The login answer must be registered before LogIn, which waits for it.
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    ASSERT_TRUE(LogIn());
    // Both keys are removed after the login because GradeKey needs the player's id. Without
    // WorkedKey the zombie counts as unseen, so its first appearance in a test includes the walk.
    engine::SettingsStore::DeleteKey(ViewComingZ::WorkedKey);
    engine::SettingsStore::DeleteKey(GradeKey());
  }
  void TearDown() override { engine::SettingsStore::DeleteKey(GradeKey()); }

  // The key is built from the current player's id, for example 42_GameGrade for id 42, and falls
  // back to 0 without a player. Changing the player therefore changes which key is read or
  // deleted.
  static std::string GradeKey() {
    const auto& user = GlobalData::m_userInfo();
    return std::to_string(user ? user->userID() : 0) + "_GameGrade";
  }
  // The position is the same on each call, so a second call acts as an upgrade of the same
  // building.
  static void SetTower(int level) {
    response::UserBuilding tower;
    tower.set_position(1);
    tower.set_itemid(BuildingId::Of(CObjectType_ObservationTower, level));
    CBuildingManage::UpdateAddBuilding(tower);
  }
  // Zero is stored as it is and means no event, not an end at this moment. Other values are
  // offsets from the server clock, so -60 gives an end one minute ago.
  static void SetEnd(int64_t secondsFromNow) {
    CUserProfile::m_userProfile().set_zombieatkendtime(
        secondsFromNow == 0 ? 0 : GlobalData::GetServerTimeSecond() + secondsFromNow);
  }
  // An enabled award target of that kind under the UI root: the icons flying to it are counted.
  void Target(AwardType type) {
    auto object = engine::GameObject::Create("Target");
    object->transform().SetParent(&root->transform(), false);
    object->AddComponent<AwardResTarget>()->awardType = type;
    object->SetActive(true);
  }
  // Counts the active icons under the move window by kind. A kind without icons has no entry, and
  // without a window the map is empty.
  static std::map<AwardType, int> FlyingKinds() {
    std::map<AwardType, int> kinds;
    auto window = ViewResMove::Instance();
    if (!window || !window->m_parent) return kinds;
    for (int i = 0; i < window->m_parent->childCount(); ++i)
      if (auto move = window->m_parent->GetChild(i)->gameObject().GetComponent<ResourceItemMove>())
        if (move->gameObject().activeSelf()) ++kinds[move->m_AwardType];
    return kinds;
  }
  // A prompt that exists but is hidden counts as none.
  static engine::Ref<ViewSureOption> Prompt() {
    auto window = UINodeManager::Instance()->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
    return window && window->gameObject().activeInHierarchy() ? window : engine::Ref<ViewSureOption>();
  }
  // A tap with the tower at the target level, through to the claim's answer.
  bool Claimed(ViewComingZ& event) {
    // The packets are counted before the tap because a test may claim more than once, and an
    // earlier packet would otherwise end the wait at once. The vanished zombie and truck show that
    // the answer has been handled.
    const std::size_t before = Packets(kClaim).size();
    event.OnClick();
    return StepUntil(
        [&] { return Packets(kClaim).size() > before && !event._comingZ && !event._comingTruck; });
  }
  // The conversation after a claim tapped through; then whether the rating prompt opened (it is
  // closed again).
  bool TalkedThroughToAPrompt() {
    // Taps at most four lines. The window is looked up anew for each, and the loop ends early once
    // no conversation shows within 300 ms.
    for (int line = 0; line < 4; ++line) {
      engine::Ref<ViewGeneralTalk> talk;
      StepUntil(
          [&] {
            talk = UINodeManager::Instance()->GetUINode<ViewGeneralTalk>(
                UIMANAGE_MUTEX::UIMANAGE_ViewGeneralTalk);
            return talk && talk->gameObject().activeInHierarchy();
          },
          std::chrono::milliseconds(300));
      if (!talk || !talk->gameObject().activeInHierarchy() || !talk->_tsChild) break;
      EXPECT_TRUE(widgets::TouchDriver::Click(*talk->_tsChild, "Btn_Talk"));
      Frame();
    }
    Settle();
    const auto prompt = Prompt();
    if (!prompt) return false;
    // Closed so that a later call can only find a newly opened prompt.
    prompt->ClickClose();
    Settle();
    return true;
  }

  support::ZombieAnswers answers{server, kRewardId};

  // The event object as the home-city scene places it: a collider and its three points.
  engine::Ref<ViewComingZ> Place() {
    // The object stays inactive until the collider, the three points and the event component are
    // attached, so the component starts with all its parts present. The frame at the end lets it
    // start before the test looks at it.
    auto holder = engine::GameObject::Create("ViewComingZ");
    holder->SetActive(false);
    holder->AddComponent<engine::BoxCollider>();
    for (const char* point : {"From", "To", "Back"})
      engine::GameObject::Create(point)->transform().SetParent(&holder->transform(), false);
    auto event = holder->AddComponent<ViewComingZ>();
    holder->SetActive(true);
    Frame();
    return event;
  }
};

// Covers both ways of having no event, unset and expired. The collider is off, so the object takes
// no taps, and after settling there is still no zombie.
TEST_F(ComingZTest, AnEndTimeOfZeroOrPastShowsNothingAndCannotClaim) {
  SetTower(3);
  for (int64_t end : {int64_t{0}, int64_t{-60}}) {
    SetEnd(end);
    auto event = Place();
    EXPECT_FALSE(event->_collider->enabled()) << end;
    EXPECT_FALSE(ViewComingZ::CanClaim()) << end;
    Settle();
    EXPECT_FALSE(event->_comingZ) << end;
  }
}

// The end stays an hour away, so only the tower changes the result: none and level 2 fail, level 3
// passes.
TEST_F(ComingZTest, CanClaimNeedsTheTowerAtTheTargetLevelAndTimeLeft) {
  SetEnd(3600);
  EXPECT_FALSE(ViewComingZ::CanClaim());  // no tower
  SetTower(2);
  EXPECT_FALSE(ViewComingZ::CanClaim());
  SetTower(3);
  EXPECT_TRUE(ViewComingZ::CanClaim());
}

TEST_F(ComingZTest, ALowTowerOpensThePopupWithBothLevelsAndClaimsNothing) {
  SetTower(2);
  SetEnd(3600);
  auto event = Place();
  event->OnClick();
  Frame();
  auto popup =
      UINodeManager::Instance()->GetUINode<ViewZombieTouch>(UIMANAGE_MUTEX::UIMANAGE_ViewZombieTouch);
  ASSERT_TRUE(popup);
  ASSERT_TRUE(popup->_currentPower && popup->_targetPower);
  EXPECT_EQ(popup->_currentPower->text(), "2");
  EXPECT_EQ(popup->_targetPower->text(), "3");
  Settle();
  EXPECT_TRUE(Packets(kClaim).empty());
  // The popup path must not raise the claiming flag, since no claim was started.
  EXPECT_FALSE(event->_claiming);
}

// Two taps come before the packet goes out and one after it, so the guard must hold in both
// stages.
TEST_F(ComingZTest, TheTowerAtLevelThreeBringsTheTruckAndOneClaimHoweverManyTaps) {
  SetTower(3);
  SetEnd(3600);
  auto event = Place();
  ASSERT_TRUE(event->_collider->enabled());
  event->OnClick();
  event->OnClick();
  ASSERT_TRUE(StepUntil([&] { return !Packets(kClaim).empty(); }));
  event->OnClick();
  Settle();
  EXPECT_EQ(Packets(kClaim).size(), 1u);
  EXPECT_TRUE(StepUntil([&] { return !event->_comingZ && !event->_comingTruck && !event->_comingZInfo; }));
  // The flag stays up after the models are gone.
  EXPECT_TRUE(event->_claiming);
}

TEST_F(ComingZTest, TheMarkersButtonBringsTheTruck) {
  SetTower(3);
  SetEnd(3600);
  auto event = Place();
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(event->_comingZInfo); }));
  ASSERT_TRUE(event->_comingZInfo->_button);
  ASSERT_TRUE(widgets::TouchDriver::Click(event->_comingZInfo->_button->gameObject()));
  // Checked right after the tap and before waiting for the packet: the tap itself raises the flag,
  // not the server's answer.
  EXPECT_TRUE(event->_claiming);
  EXPECT_TRUE(StepUntil([&] { return !Packets(kClaim).empty(); }));
}

TEST_F(ComingZTest, TheClaimFliesTheRewardsKindsFromTheMarkerAndTheEndPushTurnsTheEventOff) {
  // A food target is present although the reward holds no food, so an icon for a kind not rewarded
  // would be counted and fail the comparison.
  for (const AwardType kind : {AwardType::WOOD, AwardType::FOOD, AwardType::ITEM}) Target(kind);
  SetTower(3);
  SetEnd(3600);
  auto event = Place();
  // The marker has to exist before the claim, as the icons start from it.
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(event->_comingZInfo); }));
  ASSERT_TRUE(Claimed(*event));
  EXPECT_EQ(event->m_rewardId, kRewardId);
  // The wood gives one icon whatever its amount of 500, and the two items give one each.
  EXPECT_EQ(FlyingKinds(), (std::map<AwardType, int>{{AwardType::WOOD, 1}, {AwardType::ITEM, 2}}));
  // The answer's push moved the end to 0: the object turns itself off and cannot claim.
  EXPECT_TRUE(StepUntil([&] { return !event->gameObject().activeSelf(); }));
  EXPECT_EQ(ViewComingZ::EndTime(), 0);
  EXPECT_FALSE(ViewComingZ::CanClaim());
}

// After a refusal the zombie stays and no reward id is stored, but the event does not become
// claimable again by tapping: the packet count remains 1.
TEST_F(ComingZTest, ARefusedClaimKeepsTheModelsAndFurtherTapsSendNothing) {
  answers.Refuse(true);
  SetTower(3);
  SetEnd(3600);
  auto event = Place();
  event->OnClick();
  ASSERT_TRUE(StepUntil([&] { return !Packets(kClaim).empty(); }));
  Settle();
  EXPECT_TRUE(event->_comingZ);
  EXPECT_EQ(event->m_rewardId, 0);
  event->OnClick();
  Settle();
  EXPECT_EQ(Packets(kClaim).size(), 1u);
  EXPECT_TRUE(event->gameObject().activeSelf());
}

// Three claims in a row: the first player is asked once and the key is set to 1, the same player
// is not asked again, and a second player is asked.
TEST_F(ComingZTest, OneRatingPromptPerPlayerAcrossClaims) {
  SetTower(3);
  SetEnd(3600);
  auto event = Place();
  ASSERT_TRUE(Claimed(*event));
  EXPECT_TRUE(TalkedThroughToAPrompt());
  EXPECT_EQ(engine::SettingsStore::GetInt(GradeKey()), 1);
  // The next event for the same player: its claim's conversation opens no second prompt.
  ASSERT_TRUE(StepUntil([] { return ViewComingZ::EndTime() == 0; }));
  // The end must have dropped to 0 first. A push from the previous claim arriving after this line
  // would wipe out the new end time.
  SetEnd(3600);
  // The object turned itself off when the event ended, so it is switched on again for the next
  // one.
  event->gameObject().SetActive(true);
  Frame();
  ASSERT_TRUE(Claimed(*event));
  EXPECT_FALSE(TalkedThroughToAPrompt());
  // Another player on the device gets one.
  const auto first = GlobalData::m_userInfo();
  auto other = std::make_shared<UserInfo>();
  other->SetUserID(first->userID() + 1);
  GlobalData::m_userInfo() = other;
  // GradeKey now names the new player, so this clears that player's key and leaves the first
  // player's at 1.
  engine::SettingsStore::DeleteKey(GradeKey());
  ASSERT_TRUE(StepUntil([] { return ViewComingZ::EndTime() == 0; }));
  SetEnd(3600);
  event->gameObject().SetActive(true);
  Frame();
  ASSERT_TRUE(Claimed(*event));
  EXPECT_TRUE(TalkedThroughToAPrompt());
  // Done before the first player is put back, because TearDown only deletes the key of the player
  // current at that time.
  engine::SettingsStore::DeleteKey(GradeKey());
  GlobalData::m_userInfo() = first;
}

TEST_F(ComingZTest, TheFirstSightOnADeviceWalksForThreeSecondsLaterOnesStandAtOnce) {
  SetTower(3);
  SetEnd(3600);
  auto first = Place();
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(first->_comingZ); }));
  // The key is written when the zombie appears, not when the walk ends.
  EXPECT_EQ(engine::SettingsStore::GetInt(ViewComingZ::WorkedKey), 1);
  // Fifty frames make one second, a third of the walk, so the marker must still be missing.
  for (int frame = 0; frame < 50; ++frame) Frame();  // a second of the walk
  EXPECT_FALSE(first->_comingZInfo);
  EXPECT_TRUE(StepUntil([&] { return static_cast<bool>(first->_comingZInfo); }));
  // The next sight: the zombie stands on the event object with its marker from the first frames.
  auto later = Place();
  ASSERT_TRUE(
      StepUntil([&] { return static_cast<bool>(later->_comingZInfo); }, std::chrono::milliseconds(500)));
  ASSERT_TRUE(later->_comingZ);
  // A zero offset under the event object means it stands on the object itself, with no walk in
  // progress.
  EXPECT_EQ(later->_comingZ->transform().localPosition(), glm::vec3(0.0f));
  EXPECT_EQ(later->_comingZ->transform().parent(), &later->transform());
}

TEST_F(ComingZTest, ThePopupShowsNoModelDuringATutorialStepUntilTheStepEnds) {
  SetTower(2);
  SetEnd(3600);
  // Set before the popup opens, since the popup decides then whether to show its model.
  TutorialManage::m_tutorialState() = TutorialState::TutorialState_ING;
  auto popup = ViewZombieTouch::ShowView();
  Frame();
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->_viewModel);
  TutorialManage::m_tutorialState() = TutorialState::TutorialState_Done;
  // The model is expected straight after this call with no frame between, so the popup must
  // respond within the callback.
  TutorialManage::OnSetNextTutorial().Invoke();
  EXPECT_TRUE(popup->_viewModel);
  // The tutorial state is static and would otherwise carry over into later tests.
  TutorialManage::m_tutorialState() = TutorialState::TutorialState_WaitStart;
}

TEST_F(ComingZTest, UnderOneSecondLeftEverythingVanishesAndTheObjectTurnsOff) {
  SetTower(3);
  SetEnd(3600);
  auto event = Place();
  // The end is written directly as the present server second. SetEnd(0) would store 0, which means
  // no event rather than one about to end.
  CUserProfile::m_userProfile().set_zombieatkendtime(GlobalData::GetServerTimeSecond());  // under 1 s left
  Frame();
  EXPECT_FALSE(event->gameObject().activeSelf());
  EXPECT_FALSE(event->_comingZ);
  EXPECT_FALSE(event->_comingZInfo);
}

}  // namespace
