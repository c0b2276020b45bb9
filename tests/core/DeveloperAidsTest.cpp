/*
 * Runs the developer components on live game objects: two log viewers, the sample scripts and the
 * hot-fix starter. Lines logged through engine::Debug reach the viewers at once, while work tied
 * to frames needs the engine to be advanced. The hot-fix tests write a bundle first, then create
 * the starter and step frames until the expected line is logged.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/DeveloperTests.h"
#include "core/HotfixStart.h"
#include "core/LogCollection.h"
#include "core/LogConsole.h"
#include "platform/engine/BundleFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Paths.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "tests/support/TempFolder.h"

namespace {

void StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) engine::Engine::Current().Advance(0.1);
}

TEST(LogConsoleTest, ItKeepsAtMostItsMaximumAndColoursEachLineByItsType) {
  auto console = engine::GameObject::Create("LogConsole")->AddComponent<LogConsole>();
  ASSERT_EQ(LogConsole::Instance().Get(), console.Get());
  for (int i = 0; i < LogConsole::maxLogs + 5; ++i) engine::Debug::Log("line " + std::to_string(i));
  ASSERT_EQ(console->LogList.size(), static_cast<std::size_t>(LogConsole::maxLogs));
  EXPECT_EQ(console->LogList.front().message, "line 5");  // the oldest went

  // Emptied so that the indices below start at 0.
  console->ClearLog();
  engine::Debug::LogError("broken");
  engine::Debug::LogWarning("careful");
  engine::Debug::Log("plain");
  engine::Debug::LogException("thrown");
  // Passed straight to the handler. An assert is drawn white like a plain line, while errors and
  // exceptions are red.
  console->HandleLog("asserted", "", LogType::Assert);
  EXPECT_TRUE(console->DrawnLines().empty());  // nothing drawn while hidden
  console->isShow = true;
  const auto lines = console->DrawnLines();
  ASSERT_EQ(lines.size(), 5u);
  const widgets::Color red{1, 0, 0, 1};
  EXPECT_EQ(lines[0].color, red);
  EXPECT_EQ(lines[1].color, (widgets::Color{1.0f, 0.92f, 0.016f, 1.0f}));
  EXPECT_EQ(lines[2].color, widgets::kWhite);
  EXPECT_EQ(lines[3].color, red);
  EXPECT_EQ(lines[4].color, widgets::kWhite);
  console->CloseLog();
  EXPECT_FALSE(console->isShow);

  StepFrames(1);  // as shipped the console removes itself at once
  EXPECT_FALSE(LogConsole::Instance());
}

TEST(LogCollectionTest, EachLineBecomesACellAndTheFourthOpenPressShowsTheList) {
  auto root = engine::GameObject::Create("LogCollection");
  auto collection = root->AddComponent<LogCollection>();
  auto grid = engine::GameObject::Create("Grid")->AddComponent<widgets::UIGrid>();
  auto cell = engine::GameObject::Create("Cell");
  auto label = engine::GameObject::Create("Lab_Text");
  // The label becomes child 0 of the cell, which is where the check below looks for the text in a
  // copy.
  label->transform().SetParent(&cell->transform(), false);
  label->AddComponent<widgets::UILabel>();
  cell->SetActive(false);
  // The references have to be in place before the first line is logged, because a cell is made for
  // each line as it arrives, without waiting for a frame.
  collection->m_grid = grid;
  collection->m_cloneItem = engine::Ref<engine::Transform>(&cell->transform());
  collection->m_scrollView = engine::GameObject::Create("Scroll")->AddComponent<widgets::UIScrollView>();

  engine::Debug::Log("first");
  engine::Debug::LogError("second");
  ASSERT_EQ(collection->m_itemList.size(), 2u);
  // The template cell is not under the grid, so the two children are the copies.
  EXPECT_EQ(grid->transform().childCount(), 2);
  auto text = collection->m_itemList[1]->GetChild(0)->gameObject().GetComponent<widgets::UILabel>();
  EXPECT_EQ(text->text(), "second");

  collection->OnClickClear();
  EXPECT_TRUE(collection->m_itemList.empty());

  // The first three presses are only counted. The fourth shows the list, and the counter is then
  // back at 0.
  for (int press = 1; press <= 3; ++press) {
    collection->OnClickOpen();
    EXPECT_FALSE(collection->m_scrollView->gameObject().activeSelf()) << press;
  }
  collection->OnClickOpen();
  EXPECT_TRUE(collection->m_scrollView->gameObject().activeSelf());
  EXPECT_EQ(collection->index_, 0);
}

TEST(DeveloperTestsTest, TheJsonSampleRoundTripsAndTheMemoryTestAddsAThousandKeysAPress) {
  auto object = engine::GameObject::Create("Tests");
  // The leading :: is needed because, inside a test body, plain Test means the base class from
  // GoogleTest.
  auto test = object->AddComponent<::Test>();
  engine::LogCapture log;
  test->ObjectToJson();
  EXPECT_EQ(test->studentsJson, R"([{"name":"Ada","age":12},{"name":"Ben","age":13}])");
  test->JsonToObject();
  EXPECT_TRUE(log.Contains("student: Ben, 13"));

  auto memory = object->AddComponent<DebugScript>();
  EXPECT_EQ(memory->data.size(), 1000u);  // when created
  memory->AddData();
  EXPECT_EQ(memory->data.size(), 2000u);
  // 2000 entries with 1999 as the highest key show that the press added new keys and did not
  // overwrite the first thousand.
  EXPECT_EQ(memory->data.rbegin()->first, 1999);
}

class HotfixStartTest : public testing::Test {
 protected:
  void SetUp() override { engine::Paths::SetWritableFolder(writable.String()); }
  // Stores the chunk under the asset name and path that the starter reads, so it has to run before
  // the starter is created. A failed ASSERT in here leaves only this helper, not the test that
  // called it.
  void WriteBundle(const std::string& chunk) const {
    engine::BundleWriter writer;
    writer.Add(HotfixStart::kStartAsset, engine::AssetKind::Bytes, chunk);
    ASSERT_TRUE(writer.Write(writable.Path() / "AssetBundle" / "abx@lua@luastart.data"));
  }
  // Looks for the text before each step and gives up after 200 frames, which is 20 seconds of game
  // time. The 2 ms sleep lets real time pass too, for work that does not advance with the frames.
  bool StepUntilLogged(const engine::LogCapture& log, const char* text) const {
    for (int i = 0; i < 200 && !log.Contains(text); ++i) {
      StepFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return log.Contains(text);
  }
  testsupport::TempFolder writable;
};

TEST_F(HotfixStartTest, TheStartChunkOfTheBundleRunsInTheSandbox) {
  // The expression inside the chunk picks 'sandboxed' only if the os library is absent; with it,
  // the line would end in 'open' and the wait below would run out.
  WriteBundle("print('hot fix ' .. (os == nil and 'sandboxed' or 'open'))");
  engine::LogCapture log;
  auto starter = engine::GameObject::Create("HotfixStart")->AddComponent<HotfixStart>();
  ASSERT_TRUE(StepUntilLogged(log, "hot fix sandboxed"));
  EXPECT_GT(starter->frameCount, 0);
}

TEST_F(HotfixStartTest, AFailingChunkIsLoggedAndTheGameGoesOn) {
  // Indexing the absent os raises a Lua error before any command can run.
  WriteBundle("os.execute('rm -rf /tmp/nothing')");
  engine::LogCapture log;
  auto starter = engine::GameObject::Create("HotfixStart")->AddComponent<HotfixStart>();
  ASSERT_TRUE(StepUntilLogged(log, "the chunk \"chunk\" failed"));
  EXPECT_TRUE(log.Contains("global 'os'"));
  // The count taken after the failure has to rise by one a frame, so the component is still being
  // updated.
  const int frames = starter->frameCount;
  StepFrames(2);
  EXPECT_EQ(starter->frameCount, frames + 2);
}

}  // namespace
