// A campaign stage from the preview's go to its result, through the loopback fake server, in the
// shipped battle scene with the sample chapter 3, on the virtual clock at 1/30 s with seed 7:
// played twice from one state, the stage start, its outcome, the stage end and the victory
// window come out alike.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "assets/AssetPool.h"
#include "assets/BundleManager.h"
#include "battle/CPVEManage.h"
#include "battle/HeroExpSlider.h"
#include "battle/RegisterRPG.h"
#include "battle/StageResults.h"
#include "battle/ViewExpedHero.h"
#include "battle/ViewRpgBattleResult.h"
#include "battle/ViewRpgCopyMap.h"
#include "battle/ViewStagePreview.h"
#include "hero/UserHeroManager.h"
#include "hero/ViewSelectHero.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "player/CUserGeneralManage.h"
#include "player/RoleInfo.h"
#include "tests/hero/HeroRows.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/CampaignAnswers.h"
#include "tests/support/MailAnswers.h"
#include "ui/UIManager.h"

namespace {

using namespace logintest;

constexpr int kStart = 121;
constexpr int kEnd = 122;
constexpr int kInfo = 124;
constexpr int kChapter = 3;
constexpr int kStage = 10301;
constexpr double kFrame = 1.0 / 30.0;
constexpr int kFrameLimit = 30 * 300;
const std::vector<int> kTeam{1001, 1002};  // the demo player's heroes

// What one play leaves, from the stage start to the victory window's bars at rest.
struct StagePlay {
  int startLevel = 0, startMap = 0;
  std::vector<int> startHeroes;
  std::vector<bool> outcomes;  // the result windows opened: true for a victory
  int endLevel = 0, endMap = 0, endStar = -1;
  std::vector<std::pair<int, int>> drops;  // item, count
  int dropCells = 0;
  std::string lordLevel, experience;
  std::vector<std::string> barTexts;
  std::vector<float> barFills;
  bool operator==(const StagePlay&) const = default;
};

void PrintTo(const StagePlay& play, std::ostream* out) {
  *out << "start " << play.startLevel << "/" << play.startMap << " heroes";
  for (int id : play.startHeroes) *out << " " << id;
  *out << "; outcomes";
  for (bool won : play.outcomes) *out << " " << (won ? "won" : "lost");
  *out << "; end " << play.endLevel << "/" << play.endMap << " star " << play.endStar << "; drops";
  for (const auto& [item, count] : play.drops) *out << " " << count << "x" << item;
  *out << " in " << play.dropCells << " cell(s)";
  *out << "; lord " << play.lordLevel << ", exp " << play.experience << "; bars";
  for (std::size_t i = 0; i < play.barTexts.size(); ++i)
    *out << " [" << play.barTexts[i] << " " << (i < play.barFills.size() ? play.barFills[i] : -1.0f) << "]";
}

class CampaignStageTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    auto boot = engine::GameObject::Create("Boot");
    engine::Object::DontDestroyOnLoad(boot);
    boot->AddComponent<BundleManager>();
    RegisterRPG::RegisterBaseAiCorps();
    // The scene switch as the loading screen makes it: the battle scene loaded in place of the
    // chapter map, the battle scene left for the chapter map.
    UIHooks::Current().LoadScene = [this](const std::string& name, EmSceneState state, bool) {
      loads.push_back(name);
      if (name == "Battle") {
        engine::Random::InitState(7);
        BundleManager::Instance()->LoadObject(AssetPool::Instance().Scene.FullPath("Battle"), false);
        engine::SceneManager::LoadScene("Battle", engine::LoadSceneMode::Additive);
      } else if (engine::SceneManager::GetSceneByName("Battle")) {
        engine::SceneManager::UnloadSceneAsync("Battle");
      }
      UIManager::Instance()->SetUiState(state);
    };
    auto reply = SampleReply();
    reply.mutable_energyinfo()->set_actionenergy(60);
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    support::CampaignBook book;
    book.chapters = {{kChapter, {kStage, 10302, 10303}}};
    book.unlockMap = {kChapter};
    common::ItemSpec drop;
    drop.set_itemid(200001);
    drop.set_itemcount(2);
    book.drops = {drop};
    book.heroExp = 100;
    support::AddCampaignAnswers(server, book);
    // The HUD asks for the mail list whenever it shows again; an empty mailbox answers it.
    support::FakeMailbox::Serve(std::make_shared<support::FakeMailbox>("Ada", std::set<std::string>{},
                                                                       std::vector<response::UserMail>{}),
                                server);
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(Sent(kInfo, [] { CPVEManage::SendPveInfo(kChapter); }));
    ASSERT_TRUE(StepUntil([] { return CPVEManage::UserPveList() != nullptr; }));
    response::UserGeneral lord;
    lord.set_level(4);
    CUserGeneralManage::UserGeneral() = lord;
  }

  static void Tick() { engine::Engine::Current().Advance(kFrame); }
  // 1/30 s frames until done, waiting a little in real time between them for the socket.
  static bool TickUntil(const std::function<bool()>& done, int frames = kFrameLimit) {
    for (int i = 0; i < frames; ++i) {
      Tick();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
  }

  template <class T>
  engine::Ref<T> Shown(UIMANAGE_MUTEX id) const {
    auto window = registry->GetUINode<T>(id);
    return window && window->gameObject().activeInHierarchy() ? window : engine::Ref<T>();
  }

  StagePlay Play() {
    StagePlay play;
    // The same heroes each time: level 1 with 50 experience.
    std::vector<common::UserHero> owned;
    for (int id : kTeam) {
      owned.push_back(herotest::Record(id, 1));
      owned.back().set_heroexp(50);
    }
    GlobalData::RoleData()->HeroManager.InitAllHero(owned);
    const std::size_t starts = Packets(kStart).size(), ends = Packets(kEnd).size();

    auto preview = ViewStagePreview::ShowStagePreview(kStage, CPVEManage::GetUserPve(kStage), 0.0f);
    Tick();
    EXPECT_TRUE(preview);
    if (!preview) return play;
    preview->GoOnClick();
    Tick();
    auto team = ViewExpedHero::Instance();
    EXPECT_TRUE(team && team->m_viewSelectHero);
    if (!team || !team->m_viewSelectHero) return play;
    for (const auto& hero : team->m_heroDataList) team->m_viewSelectHero->SelectHeroChange(true, hero);
    team->GoBattleOnClick();
    EXPECT_TRUE(TickUntil([&] { return Packets(kStart).size() > starts; }, 3000));
    if (Packets(kStart).size() <= starts) return play;
    const auto start = Decode<request::PveReq>(Packets(kStart).back());
    play.startLevel = start.levelid();
    play.startMap = start.mapid();
    play.startHeroes.assign(start.heroids().begin(), start.heroids().end());

    // The HUD's next button, tapped as each sector is cleared, until a result window opens.
    TickUntil([&] {
      auto hud = StageResults::VoRpgCopyMap();
      if (hud && hud->BtnNext && hud->BtnNext->gameObject().activeInHierarchy())
        widgets::TouchDriver::Click(hud->BtnNext->gameObject());
      return Shown<ViewRpgBattleResult>(UIMANAGE_MUTEX::BattleResult) ||
             Shown<ViewRpgBattleDefeated>(UIMANAGE_MUTEX::BattleResult);
    });
    if (auto defeat = Shown<ViewRpgBattleDefeated>(UIMANAGE_MUTEX::BattleResult)) {
      play.outcomes.push_back(false);
      defeat->Close();
      return play;
    }
    auto victory = Shown<ViewRpgBattleResult>(UIMANAGE_MUTEX::BattleResult);
    if (!victory) return play;
    play.outcomes.push_back(true);
    // The window fills in from the stage end's reply.
    EXPECT_TRUE(TickUntil([&] { return victory->rewardData != nullptr; }, 3000));
    if (Packets(kEnd).size() > ends) {
      const auto end = Decode<request::PveReq>(Packets(kEnd).back());
      play.endLevel = end.levelid();
      play.endMap = end.mapid();
      play.endStar = end.star();
    }
    if (victory->rewardData)
      for (const auto& item : victory->rewardData->itemlist())
        play.drops.emplace_back(item.itemid(), item.itemcount());
    Tick();
    play.dropCells = victory->_grid ? victory->_grid->transform().childCount() : -1;
    play.lordLevel = victory->_labKingLev ? victory->_labKingLev->text() : "";
    play.experience = victory->_labKingExp ? victory->_labKingExp->text() : "";
    for (int i = 0; i < 200; ++i) Tick();  // the bars run to their rest
    for (const auto& bar : victory->BarHeroExp) {
      if (!bar || !bar->m_slider) continue;
      play.barTexts.push_back((bar->m_levelLabel ? bar->m_levelLabel->text() : "") + " " +
                              (bar->_labCurExp ? bar->_labCurExp->text() : ""));
      play.barFills.push_back(bar->m_slider->value());
    }
    const std::size_t infos = Packets(kInfo).size();
    victory->Close();
    EXPECT_TRUE(TickUntil([&] { return Packets(kInfo).size() > infos; }, 3000));
    // The chapter's answer leads back to the chapter map, in place of the battle scene.
    EXPECT_TRUE(TickUntil([] { return !engine::SceneManager::GetSceneByName("Battle"); }, 3000));
    return play;
  }

  std::vector<std::string> loads;
};

TEST_F(CampaignStageTest, AStagePlayedTwiceWithOneSeedStartsEndsAndRewardsAlike) {
  const StagePlay first = Play();
  EXPECT_EQ(first.startLevel, kStage);
  EXPECT_EQ(first.startMap, kChapter);
  EXPECT_EQ(first.startHeroes, kTeam);
  ASSERT_EQ(first.outcomes, std::vector<bool>{true});
  EXPECT_EQ(first.endLevel, kStage);
  EXPECT_EQ(first.endMap, kChapter);
  EXPECT_EQ(first.endStar, 3);
  EXPECT_EQ(first.drops, (std::vector<std::pair<int, int>>{{200001, 2}}));
  EXPECT_EQ(first.dropCells, 1);
  EXPECT_EQ(first.lordLevel, "4");
  EXPECT_EQ(first.experience, "100");
  ASSERT_EQ(first.barFills.size(), kTeam.size());
  const StagePlay second = Play();
  EXPECT_EQ(first, second);
}

}  // namespace
