#include <gtest/gtest.h>

#include "HotUpdateFixture.h"
#include "assets/DownloadAppend.h"
#include "core/Common_Base/RC4Helper.h"
#include "core/GlobalData.h"
#include "platform/engine/Connectivity.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SettingsStore.h"
#include "tests/support/HttpContentServer.h"
#include "tests/support/TempFolder.h"

namespace {

struct IndexFile {
  std::string name;
  std::string crc;
  std::string bytes;
  int size = -1;  // listed size; -1: the size of bytes
};

class DownloadAppendTest : public testing::Test {
 protected:
  DownloadAppendTest() {
    engine::Paths::SetWritableFolder(persistent.String());
    GlobalData::RC4_KEY_ENCRYPT() = "test-key-123456";
  }
  ~DownloadAppendTest() override { GlobalData::RC4_KEY_ENCRYPT().clear(); }

  void Publish(const std::vector<IndexFile>& files) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Index>";
    for (const auto& f : files) {
      xml += "<File Name=\"" + f.name + "\" CRC32=\"" + f.crc + "\" FileSize=\"" +
             std::to_string(f.size < 0 ? static_cast<int>(f.bytes.size()) : f.size) + "\"/>";
      server.Put("/extra/" + f.name, f.bytes);
    }
    xml += "</Index>";
    Common_Base::RC4Helper::RC4(xml, GlobalData::RC4_KEY_ENCRYPT());
    server.Put("/extra/AppendIndex.xml", xml);
  }

  // Starts the component and lets it run to its end.
  void Run(bool start = true, int reach = DownloadAppend::kLocalAreaNetwork, bool setBase = true) {
    append = engine::GameObject::Create("Append")->AddComponent<DownloadAppend>();
    if (setBase) append->m_baseUrl = server.BaseUrl() + "extra/";
    append->m_waitMilliseconds = 2;
    append->m_pauseMilliseconds = 0;
    append->m_pieceMilliseconds = 0;
    append->m_currentReachNetWork = reach;
    if (!start) return;
    append->StartDownLoad();
    hotupdatetest::StepUntil([] { engine::Engine::Current().Advance(1.0 / 30); },
                             [this] { return !append || append->finished(); });
    for (int i = 0; i < 3; ++i) engine::Engine::Current().Advance(1.0 / 30);  // the hand-overs
  }
  std::string Record() const {
    return persistent.Exists("AppendIndex.xml") ? persistent.Read("AppendIndex.xml") : "";
  }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  support::HttpContentServer server;
  testsupport::TempFolder persistent;
  engine::Ref<DownloadAppend> append;
};

TEST_F(DownloadAppendTest, DownloadsEachListedFileOnceRecordsItAndEnds) {
  Publish({{"a.bin", "1", "alpha"}, {"sub/b.bin", "2", std::string(3000, 'b')}, {"a.bin", "1", "alpha"}});
  Run();
  EXPECT_FALSE(append);  // removed from its object
  EXPECT_EQ(persistent.Read("a.bin"), "alpha");
  EXPECT_EQ(persistent.Read("sub/b.bin"), std::string(3000, 'b'));
  EXPECT_EQ(server.Gets("/extra/a.bin"), 1);
  EXPECT_EQ(Count(Record(), "<File "), 2);
  EXPECT_EQ(engine::SettingsStore::GetInt(DownloadAppend::kFinishSetting), 1);
}

// The main thread copies and lets go of handles to the component while its worker fetches, ends
// and hands the removal over: handles are counted on the main thread only, so the worker takes
// no count of them (under the thread checker, one it took would be reported as a race).
TEST_F(DownloadAppendTest, HandlesCopiedOnTheMainThreadWhileTheWorkerEndsLeaveItsRemovalAsItWas) {
  Publish({{"a.bin", "1", "alpha"}, {"b.bin", "2", "beta"}});
  Run(false);
  append->StartDownLoad();
  std::vector<engine::Ref<DownloadAppend>> copies;
  hotupdatetest::StepUntil(
      [&] {
        copies.assign(16, append);
        engine::Engine::Current().Advance(1.0 / 30);
      },
      [this] { return !append || append->finished(); });
  for (int i = 0; i < 3; ++i) {
    copies.assign(16, append);
    engine::Engine::Current().Advance(1.0 / 30);  // the hand-overs
  }
  EXPECT_FALSE(append);
  EXPECT_FALSE(copies.front());
  EXPECT_EQ(persistent.Read("b.bin"), "beta");
  EXPECT_EQ(engine::SettingsStore::GetInt(DownloadAppend::kFinishSetting), 1);
}

TEST_F(DownloadAppendTest, WithoutAnAddressOfItsOwnItTakesTheNextContentServer) {
  Publish({{"a.bin", "1", "alpha"}});
  GlobalData::InsertNewInnerURL(server.BaseUrl() + "extra/");
  Run(true, DownloadAppend::kLocalAreaNetwork, false);
  EXPECT_EQ(persistent.Read("a.bin"), "alpha");
}

TEST_F(DownloadAppendTest, AHalfWrittenFileIsResumedAndACompleteOneRecordedAgain) {
  Publish({{"half.bin", "1", "0123456789"}, {"whole.bin", "1", "done"}});
  persistent.Write("half.bin", "01234");
  persistent.Write("whole.bin", "done");
  Run();
  EXPECT_EQ(persistent.Read("half.bin"), "0123456789");
  EXPECT_EQ(persistent.Read("whole.bin"), "done");
  EXPECT_EQ(Count(Record(), "whole.bin"), 1);
  Run();  // a second run: both complete, answered 416, recorded again
  EXPECT_EQ(Count(Record(), "whole.bin"), 2);
  EXPECT_EQ(persistent.Read("half.bin"), "0123456789");
}

TEST_F(DownloadAppendTest, AChangedChecksumDeletesTheLocalFileFirst) {
  Publish({{"c.bin", "1", "first"}});
  Run();
  Publish({{"c.bin", "2", "second!"}});
  Run();
  EXPECT_EQ(persistent.Read("c.bin"), "second!");
}

TEST_F(DownloadAppendTest, AWrongSizeDeletesTheFileAFailureKeepsTheFinishKeyUnset) {
  Publish({{"wrong.bin", "1", "four", 9}});
  Run();
  EXPECT_FALSE(persistent.Exists("wrong.bin"));
  EXPECT_EQ(Count(Record(), "<File "), 0);
  EXPECT_EQ(engine::SettingsStore::GetInt(DownloadAppend::kFinishSetting), 1);  // neither done nor failed

  engine::SettingsStore::DeleteKey(DownloadAppend::kFinishSetting);
  Publish({{"ok.bin", "1", "ok"}, {"../escape.bin", "1", "x"}});
  server.Remove("/extra/ok.bin");
  Run();
  EXPECT_FALSE(engine::SettingsStore::HasKey(DownloadAppend::kFinishSetting));
  EXPECT_FALSE(std::filesystem::exists(persistent.Path().parent_path() / "escape.bin"));
}

TEST_F(DownloadAppendTest, NothingIsFetchedWithoutAStartAnEmptyListOrALocalAreaNetwork) {
  Publish({});
  Run();
  EXPECT_FALSE(append);  // an empty list ends the component

  auto network = std::make_shared<engine::ScriptedConnectivity>();
  network->reachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
  engine::Connectivity::SetCurrent(network);
  Publish({{"a.bin", "1", "alpha"}});
  Run(false, 1);
  for (int i = 0; i < 30; ++i) engine::Engine::Current().Advance(1.0 / 30);
  EXPECT_TRUE(append);
  append->StartDownLoad();
  for (int i = 0; i < 250; ++i) engine::Engine::Current().Advance(1.0 / 30);  // a poll at frame 200
  EXPECT_EQ(append->m_currentReachNetWork, 1);
  EXPECT_EQ(server.Gets("/extra/a.bin"), 0);
  engine::Connectivity::SetCurrent(nullptr);
}

}  // namespace
