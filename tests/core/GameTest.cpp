/*
 * Covers the Game component from its creation to its frames: the resolution it asks for, the SDK
 * bridges it starts, the single instance it keeps, the order of its data start-up and the managers
 * it steps. Recording SDKs and an observing table source stand in for the outside world and note
 * what Game did and when. Much of the state checked is static, such as the guide id and the queue
 * interval, so tests set a known value first where the result depends on it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/GlobalRPG.h"
#include "city/CBuildingManage.h"
#include "city/CUserWallManage.h"
#include "core/FrameSteps.h"
#include "core/Game.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/PushSdkUtil.h"
#include "data/LanguageString.h"
#include "data/LoadTableData.h"
#include "data/MightTables.h"
#include "data/TableTool.h"
#include "net/proto/DataHelper.h"
#include "net/proto/map.pb.h"
#include "platform/android/Analytics.h"
#include "platform/android/Attribution.h"
#include "platform/android/JavaBridge.h"
#include "platform/android/SocialLogin.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "player/ProductBufferManage.h"
#include "player/QueueListManage.h"
#include "quest/GuideManageTrigger.h"
#include "social/CMailManage.h"
#include "tests/assets/BundleFixture.h"
#include "world/LoadBigMapInfo.h"

namespace {

using engine::Ref;
using testing::ElementsAre;

// Adds the component to a new active object. Its set-up has run by the time this returns, since
// callers check the instance and the SDK calls without stepping a frame.
Ref<Game> CreateGame() {
  return engine::GameObject::Create("Game")->AddComponent<Game>();
}

// ============================================================================================
// Creation
// ============================================================================================

TEST(GameDesignSize, FitsScreensWiderThanTheDesignAndLeavesOthersAlone) {
  struct Case {
    int screenWidth, screenHeight;
    std::optional<engine::Resolution> set;  // the resolution asked for, if any
  };
  // The fitted width is the design height times the screen's aspect: 1080 * 2340 / 1080 = 2340,
  // asked for as 2341. When it falls below the design width, the height follows instead: for
  // 2048x1536 the fitted width is 1440, so the width stays 1920 (asked for as 1921) and the height
  // becomes 1920 * 1536 / 2048 = 1440.
  const Case cases[] = {
      {2560, 1440, engine::Resolution{1921, 1080}},  // 16:9: the design size, parity step
      {2340, 1080, engine::Resolution{2341, 1080}},  // wider than 16:9: the width follows
      {2048, 1536, engine::Resolution{1921, 1440}},  // 4:3: the height follows
      {3840, 2160, engine::Resolution{1921, 1080}},
      {1920, 1080, std::nullopt},  // exactly the design width
      {1920, 1440, std::nullopt},
      {1280, 720, std::nullopt},
      {2000, 1000, std::nullopt},  // the fitted width (2160) would pass the screen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screenWidth << "x" << c.screenHeight);
    engine::Screen::SetDisplay(c.screenWidth, c.screenHeight);
    Game::setDesignContentScale(1920, 1080);
    EXPECT_EQ(engine::Screen::requestedResolution(), c.set);
    // Width and height go on reporting the screen, not the resolution asked for: 2560 and not 1921
    // in the first row.
    EXPECT_EQ(Game::width(), c.screenWidth);
    EXPECT_EQ(Game::height(), c.screenHeight);
    EXPECT_EQ(Game::scaleWidth(), 0);
    EXPECT_EQ(Game::scaleHeight(), 0);
    if (c.set) {
      EXPECT_EQ(engine::Screen::currentResolution(), *c.set);
      EXPECT_TRUE(engine::Screen::fullScreen());
    }
  }
}

TEST(Game, CreationSetsUpTheAppAndStartsTheSdkBridges) {
  engine::Engine eng;
  auto analytics = std::make_shared<android::RecordingAnalytics>();
  auto social = std::make_shared<android::RecordingSocialLogin>();
  auto attribution = std::make_shared<android::RecordingAttribution>();
  auto java = std::make_shared<android::RecordingJavaBridge>();
  android::Analytics::SetCurrent(analytics);
  android::SocialLogin::SetCurrent(social);
  android::Attribution::SetCurrent(attribution);
  android::JavaBridge::SetCurrent(java);
  // The recorders and the token answer must be in place before the Game is made, because creation
  // itself calls them.
  java->Answer(PushSdkUtil::kTokenClass, "getToken", std::string("push-token-1"));
  engine::Screen::SetDisplay(2560, 1440);

  auto game = CreateGame();

  EXPECT_EQ(Game::Instance(), game);
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);
  EXPECT_TRUE(engine::Application::runInBackground());
  EXPECT_THAT(analytics->events, ElementsAre(android::AnalyticsEvent{"OpenApp", "StartGame", "", 0}));
  EXPECT_EQ(social->initCalls, 1);
  ASSERT_EQ(attribution->starts.size(), 1u);
  EXPECT_EQ(attribution->starts[0].environment, android::AttributionEnvironment::Production);
  EXPECT_TRUE(attribution->starts[0].allowSuppressLogLevel);
  EXPECT_EQ(attribution->starts[0].logLevel, android::AttributionLogLevel::Info);
  using Call = android::RecordingJavaBridge::Call;
  // ElementsAre fixes both the order and the number of calls: the push adapter is initialised
  // before the token is read, and nothing else goes to the Java side.
  EXPECT_THAT(java->calls(), ElementsAre(Call{PushSdkUtil::kPushAdapterClass, "initialize", {}},
                                         Call{PushSdkUtil::kTokenClass, "getToken", {}}));
  EXPECT_EQ(PushSdkUtil::token(), "push-token-1");
  EXPECT_EQ(engine::Screen::requestedResolution(), (engine::Resolution{1921, 1080}));

  // A second Game starts its SDK bridges again, but attribution starts once per process.
  CreateGame();
  EXPECT_EQ(social->initCalls, 2);
  EXPECT_EQ(attribution->starts.size(), 1u);
}

TEST(Game, OnADeviceWithoutTheServicesStartsWithAnEmptyPushToken) {
  engine::Engine eng;
  // The capture starts before the Game is made so that it sees what creation logs. No bridge is
  // installed here, and that is expected to pass without the push error, unlike a bridge whose
  // call fails.
  engine::LogCapture log;
  CreateGame();
  EXPECT_EQ(PushSdkUtil::token(), "");
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "error in push"));
}

TEST(Game, AFailingPushTokenIsLoggedAndGivesTheEmptyText) {
  auto java = std::make_shared<android::RecordingJavaBridge>();
  android::JavaBridge::SetCurrent(java);
  java->Fail(PushSdkUtil::kTokenClass, "getToken", "no play services");
  engine::LogCapture log;
  // Called directly, without a Game: the Java failure must be turned into a log entry and an empty
  // text, not leave as an exception.
  EXPECT_EQ(PushSdkUtil::getToken(), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "error in push :no play services"));
}

TEST(Game, ASecondGameDoesNotReplaceTheInstanceNorClearItWhenDestroyed) {
  engine::Engine eng;
  auto first = CreateGame();
  auto second = CreateGame();
  EXPECT_EQ(Game::Instance(), first);

  // The second Game goes first, to show that destroying one that is not the instance leaves the
  // instance alone. A frame is stepped before the checks, after which the Ref to the destroyed
  // component reads as empty.
  engine::Object::Destroy(Ref<engine::Object>(&second->gameObject()));
  eng.Advance(0.02);
  EXPECT_FALSE(second);
  EXPECT_EQ(Game::Instance(), first);

  engine::Object::Destroy(Ref<engine::Object>(&first->gameObject()));
  eng.Advance(0.02);
  EXPECT_FALSE(Game::Instance());
  // The next Game becomes the instance.
  auto third = CreateGame();
  EXPECT_EQ(Game::Instance(), third);
}

TEST(Game, ListensForTheConnectionLossWhileActive) {
  engine::Engine eng;
  auto game = CreateGame();
  game->gameObject().SetActive(false);
  // An inactive Game must not hear the callback, so a loss reported in this time leaves the flag
  // unset. Activating it again restores the listening, but does not deliver the loss it missed.
  Global::DisconnectCallBack().Invoke();
  EXPECT_FALSE(game->isDisconnect);

  game->gameObject().SetActive(true);
  Global::DisconnectCallBack().Invoke();
  EXPECT_TRUE(game->isDisconnect);
  Global::DisconnectCallBack().Invoke();  // stays set
  EXPECT_TRUE(game->isDisconnect);
}

// ============================================================================================
// Data start-up
// ============================================================================================

// The tables' assets, noting what the data start-up had done when the tables were read.
class ObservingTableSource : public TableAssetSource {
 public:
  // Takes its snapshot when the attribute table is asked for, which is the moment the tables load.
  // It answers that path with one row, id 3 and para 1.5, the row TablesLoaded looks up
  // afterwards. Any other path gives nullopt, so the start-up also has to cope with tables that
  // have no asset.
  std::optional<std::string> LoadText(const std::string& path) override {
    if (path == "Table/attri_para.xml") {
      mapCellsAtLoad = GlobalData::loadBigMapInfo()->PositionInfoDic.size();
      englishAtLoad = LanguageString::languageType() == LANGUAGE_TYPE::EN;
      battleHooksAtLoad = static_cast<bool>(GlobalRPG::LoadResCallBack());
      guideIdAtLoad = GuideManageTrigger::guideID();
      return R"(<Root><Data id="3" para="1.5"/></Root>)";
    }
    return std::nullopt;
  }

  // The first three fields start at the value the order test rejects (0 cells against 2, false
  // against true, true against false), so a source that was not asked for the table makes that
  // test fail.
  size_t mapCellsAtLoad = 0;
  bool englishAtLoad = false;
  bool battleHooksAtLoad = true;
  int guideIdAtLoad = -1;
};

// Holds the folders, the bundle manager's start and the table source for the data start-up. A test
// calls Package first, then creates the Game, then runs InitGameData, which reads the map file
// through the bundles that Package prepared.
class GameInitGameData : public testing::Test {
 protected:
  void SetUp() override {
    LoadTableData::Instance().SetAssetSource(tables);
    // Starts from a language other than English, so that English at table load proves the start-up
    // set it.
    LanguageString::languageType() = LANGUAGE_TYPE::CN;
  }
  // Packages the map cell file (or not) and starts the bundle manager.
  void Package(const std::optional<std::string>& mapFile) {
    engine::BundleManifestData manifest;
    // Without a map file neither the manifest entry nor the packaged file exists, so the map is
    // missing as a whole and not merely listed and unreadable.
    if (mapFile) {
      manifest.Set("config/assetsbigmap.bytes.data", {});
      folders.Packaged("config/assetsbigmap.bytes.data",
                       assetstest::BundleFolders::Text("AssetsBigMap.bytes", *mapFile));
    }
    folders.Manifest(manifest);
    // The manager starts last, with the manifest and the packaged file already in place.
    assetstest::StartBundleManager();
  }
  // Encodes a grid 4 wide and 3 high with two cells, (1,2) and (5,0). The second has an x beyond
  // the width, yet the order test expects both in the dictionary, so the loader keeps a cell
  // without checking it against the grid.
  static std::string MapFile() {
    map::MapInfo info;
    info.set_cellnumw(4);
    info.set_cellnumh(3);
    for (auto [x, y] : {std::pair{1, 2}, {5, 0}}) {
      map::MapCell* cell = info.add_cells();
      cell->set_x(x);
      cell->set_y(y);
      cell->set_attr(2);
    }
    const auto body = Network::DataHelper::EncodeRecord(info);
    return std::string(body->begin(), body->end());
  }
  // Looks up the row the observing source handed out. The exact comparison holds because 1.5 has
  // an exact float form.
  bool TablesLoaded() const {
    auto row = TableTool<AttriParaData>::GetTableDataRow(TableType::AttriParaData, 3);
    return row && row->para == 1.5f;
  }

  engine::Engine eng;
  assetstest::BundleFolders folders;
  std::shared_ptr<ObservingTableSource> tables = std::make_shared<ObservingTableSource>();
};

TEST_F(GameInitGameData, RunsItsStepsInOrder) {
  Package(MapFile());
  auto game = CreateGame();
  // Captured only from here on, so messages from creating the Game do not count against the data
  // start-up.
  engine::LogCapture log;
  game->InitGameData();

  EXPECT_EQ(GlobalData::loadBigMapInfo()->mapWidth, 4);
  // The listed cell (1,2), stored with attr 2, reads as 0, while (1,1), which the file does not
  // list, reads as 1.
  EXPECT_EQ(GlobalData::loadBigMapInfo()->GetTerrainAttrib(1, 2), 0);
  EXPECT_EQ(GlobalData::loadBigMapInfo()->GetTerrainAttrib(1, 1), 1);
  // The map and the language came before the tables; the battle hooks and the guide id after.
  EXPECT_EQ(tables->mapCellsAtLoad, 2u);
  EXPECT_TRUE(tables->englishAtLoad);
  EXPECT_FALSE(tables->battleHooksAtLoad);
  EXPECT_NE(tables->guideIdAtLoad, 1000);
  EXPECT_TRUE(TablesLoaded());
  EXPECT_TRUE(GlobalRPG::LoadResCallBack());
  EXPECT_TRUE(GlobalRPG::rpgConstantConfigParam());
  EXPECT_EQ(GuideManageTrigger::guideID(), 1000);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

TEST_F(GameInitGameData, AMissingMapFileIsSkippedSilentlyAndTheTablesStillLoad) {
  Package(std::nullopt);
  auto game = CreateGame();
  engine::LogCapture log;
  game->InitGameData();
  EXPECT_TRUE(GlobalData::loadBigMapInfo()->PositionInfoDic.empty());
  EXPECT_TRUE(TablesLoaded());
  EXPECT_EQ(GuideManageTrigger::guideID(), 1000);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

TEST_F(GameInitGameData, AMapFileThatDoesNotDecodeIsLoggedAndTheTablesStillLoad) {
  // The file is present and listed but its bytes are no valid record. Unlike a missing file this
  // is reported as an error, and the start-up still goes on to the tables.
  Package(std::string("\x0a\xff\xff", 3));
  auto game = CreateGame();
  engine::LogCapture log;
  game->InitGameData();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "mapInfo加载失败"));
  EXPECT_TRUE(GlobalData::loadBigMapInfo()->PositionInfoDic.empty());
  EXPECT_TRUE(TablesLoaded());
}

// ============================================================================================
// Frame
// ============================================================================================

TEST(GameFrame, DrivesTheManagersInOrderThenTheIdleMonitor) {
  // Function pointers are compared, so changing the order of the managers breaks this test. The
  // wildcard at the end stands for one more step, whose identity is left open, and a seventh step
  // would fail.
  EXPECT_THAT(FrameSteps::InOrder(),
              ElementsAre(&QueueListManage::OnFrame, &CBuildingManage::OnFrame, &ProductBufferManage::Update,
                          &CUserWallManage::OnFrame, &CMailManage::OnFrame, testing::_));
}

TEST(GameFrame, EachFrameStepsTheQueueTicker) {
  engine::Engine eng;
  CreateGame();
  eng.Advance(0.25);  // the first frame starts the Game
  // The interval is static and may already hold time from the first frame or from elsewhere, so it
  // is zeroed to make the sequence below start at 0.25.
  QueueListManage::m_interval() = 0;
  // Four frames of 0.25 reach 1.0, which resets the interval to 0, and the fifth begins the next
  // second. Sums of 0.25 are exact in floating point, so the reset falls on the fourth frame
  // without drift.
  for (float expected : {0.25f, 0.5f, 0.75f, 0.0f, 0.25f}) {  // a whole second ticks the queues
    eng.Advance(0.25);
    EXPECT_FLOAT_EQ(QueueListManage::m_interval(), expected);
  }
}

}  // namespace
