/*
 * Schedules local notifications through PushSdkUtil and follows each one to the places it ends up:
 * the in-memory cache, the JSON list handed to the Java bridge, and the settings text stored under
 * a key built from the user id. The fixture puts a recording bridge, a temporary settings folder
 * and user 77 in place first. Tests of the way out call localNotify or pushQueueMessage and read
 * back the last recorded list. Tests of the way in place a text in the settings store and call
 * InitLocalCache, which rebuilds the cache from it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "city/CBuildingManage.h"
#include "core/GlobalData.h"
#include "core/PushSdkUtil.h"
#include "net/proto/response.pb.h"
#include "platform/android/JavaBridge.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Paths.h"
#include "platform/engine/SettingsStore.h"
#include "player/UserInfo.h"
#include "tests/support/TempFolder.h"

namespace {

class PushSdkUtilTest : public testing::Test {
 protected:
  // The folder has to be set before Reload, so that the settings are read from the temporary
  // folder. User id 77 gives the key 77_push_local_cache that the tests read and write.
  void SetUp() override {
    engine::Paths::SetWritableFolder(folder.String());
    engine::SettingsStore::Reload();
    android::JavaBridge::SetCurrent(java);
    GlobalData::m_userInfo() = std::make_shared<UserInfo>();
    GlobalData::m_userInfo()->SetUserID(77);
  }
  // The JSON list last handed to the adapter.
  JsonValue LastSent() const {
    // Searches backwards because the list is handed over again on later calls and only the newest
    // one counts. If the method was never called the result is a JSON null, which iterates as
    // empty, so SentIds then gives an empty vector instead of failing.
    for (auto it = java->calls().rbegin(); it != java->calls().rend(); ++it) {
      if (it->method == "initLocalNotifyOnceSet") {
        const auto& text = std::get<std::string>(it->args.at(0));
        return text.empty() ? JsonValue::array() : JsonValue::parse(text);
      }
    }
    return nullptr;
  }
  std::vector<std::string> SentIds() const {
    std::vector<std::string> ids;
    for (const auto& element : LastSent()) ids.push_back(element["pushType"].get<std::string>());
    return ids;
  }
  // The finish time is absolute and counted on the server's clock, so 600 means ten minutes from
  // the server's now, whatever the local clock says.
  static response::UserQueue Queue(int type, int itemId, int64_t secondsLeft, int pushState = 0) {
    response::UserQueue queue;
    queue.set_type(type);
    queue.set_itemid(itemId);
    queue.set_finishtime(static_cast<int32_t>(GlobalData::GetServerTimeSecond() + secondsLeft));
    queue.set_pushstate(pushState);
    return queue;
  }

  testsupport::TempFolder folder;
  std::shared_ptr<android::RecordingJavaBridge> java = std::make_shared<android::RecordingJavaBridge>();
};

TEST_F(PushSdkUtilTest, TheListHoldsTheFortyLatestAndIsStoredUnderTheUsersKey) {
  // The delays run from 101 to 141 seconds, so n1 is due first and is the one that falls out of a
  // list of forty.
  for (int i = 1; i <= 41; ++i) PushSdkUtil::localNotify("n" + std::to_string(i), "text", 100 + i);
  const JsonValue sent = LastSent();
  ASSERT_EQ(sent.size(), 40u);
  EXPECT_EQ(sent.front()["pushType"], "n2");  // the earliest trigger is left out
  EXPECT_EQ(sent.back()["pushType"], "n41");
  // Keys are compared in sequence, so the order of the fields in the text is pinned as well as
  // their names. This needs a JSON type that keeps insertion order.
  std::vector<std::string> keys;
  for (const auto& [key, value] : sent.front().items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"message", "pushType", "delaySecond", "triggerTime", "endTime"}));
  // The limit of forty applies to what is sent and stored, not to the cache, which still holds n1.
  EXPECT_EQ(PushSdkUtil::m_LocalPushCache().size(), 41u);
  EXPECT_EQ(JsonValue::parse(engine::SettingsStore::GetString("77_push_local_cache")), sent);
}

TEST_F(PushSdkUtilTest, ANotificationAlreadyDueIsNotSentAgainButStaysCached) {
  PushSdkUtil::localNotify("soon", "a", 5);
  PushSdkUtil::localNotify("later", "b", 500);
  // With the clock 60 seconds on, "soon" (due after 5) is 55 seconds past and "later" (due after
  // 500) has 440 left.
  GlobalData::ServerDeltaTime() += 60;  // the server's clock passes the first
  // This call gets the list sent again but leaves the cached "later" as it was: its delay below is
  // still counted from the first 500 seconds. The tolerance of 1 covers a second passing between
  // the calls.
  PushSdkUtil::localNotify("later", "", 0);
  EXPECT_EQ(SentIds(), std::vector<std::string>{"later"});
  EXPECT_EQ(PushSdkUtil::m_LocalPushCache().count("soon"), 1u);
  EXPECT_NEAR(LastSent()[0]["delaySecond"].get<int64_t>(), 440, 1);
}

TEST_F(PushSdkUtilTest, QueuePushesScheduleByTypeAndCancelWhenStopped) {
  struct Case {
    int type;
    const char* text;
  };
  // Types 1 and 5 share one text key; the other four have their own.
  const Case cases[] = {{1, "pn_001"}, {8, "pn_002"}, {2, "pn_003"},
                        {3, "pn_004"}, {9, "pn_005"}, {5, "pn_001"}};
  // Incremented before use, so the six cases get the ids 501 to 506 and the cancelled 502 below is
  // the type 8 one.
  int itemId = 500;
  for (const auto& c : cases) {
    PushSdkUtil::pushQueueMessage(10001, Queue(c.type, ++itemId, 600));
    ASSERT_EQ(PushSdkUtil::m_LocalPushCache().count(std::to_string(itemId)), 1u) << c.type;
    EXPECT_EQ(PushSdkUtil::m_LocalPushCache().at(std::to_string(itemId)).message,
              c.text);  // no table: the key
  }
  // Push state 3 removes the entry scheduled for the same item id, which leaves five of the six in
  // the list sent.
  PushSdkUtil::pushQueueMessage(10001, Queue(8, 502, 600, 3));
  EXPECT_EQ(PushSdkUtil::m_LocalPushCache().count("502"), 0u);
  EXPECT_EQ(SentIds().size(), 5u);

  // Counting the bridge calls shows that the ignored messages do not even cause the unchanged list
  // to be sent again.
  const std::size_t before = java->calls().size();
  PushSdkUtil::pushQueueMessage(10002, Queue(8, 600, 600));  // another command
  PushSdkUtil::pushQueueMessage(10001, Queue(8, 0, 600));    // no item
  EXPECT_EQ(java->calls().size(), before);
}

TEST_F(PushSdkUtilTest, ABuildingBeingRemovedGetsNoNotification) {
  response::LoginResponse reply;
  // The queue and the building have different item ids (900 and 100100) and share the finish time.
  // It is copied from the queue, since working it out twice could straddle a change of second.
  const response::UserQueue queue = Queue(1, 900, 600);
  auto* building = reply.add_buildings();
  building->set_itemid(100100);
  building->set_state(3);
  building->set_finishtime(queue.finishtime());
  // The building has to be known before the queue message arrives, because its state decides
  // whether a notification is made.
  CBuildingManage::LoginReceive(reply);
  PushSdkUtil::pushQueueMessage(10001, queue);
  EXPECT_TRUE(PushSdkUtil::m_LocalPushCache().empty());
  EXPECT_TRUE(java->calls().empty());
}

TEST_F(PushSdkUtilTest, TheListSurvivesARestartThroughTheSettingsStore) {
  PushSdkUtil::localNotify("1001", "Your city needs you!", 7200);
  const int64_t endTime = PushSdkUtil::m_LocalPushCache().at("1001").endTime;
  // Save has to come before the clear and the Reload: after those two, the entry can only come
  // back from the file. The end time is compared because it is absolute and must not shift with
  // the restart.
  ASSERT_TRUE(engine::SettingsStore::Save());
  PushSdkUtil::m_LocalPushCache().clear();
  engine::SettingsStore::Reload();
  PushSdkUtil::InitLocalCache();
  ASSERT_EQ(PushSdkUtil::m_LocalPushCache().size(), 1u);
  const PushData& data = PushSdkUtil::m_LocalPushCache().at("1001");
  EXPECT_EQ(data.message, "Your city needs you!");
  EXPECT_EQ(data.pushType, "1001");
  EXPECT_EQ(data.endTime, endTime);
}

TEST_F(PushSdkUtilTest, AStoredListThatDoesNotReadStartsEmpty) {
  const char* broken[] = {
      "not json",
      R"([{"message":"a","pushType":"1","endTime":99)",  // cut off
      R"({"message":"a","pushType":"1","endTime":99})",  // not a list
      R"([{"message":"a","endTime":99}])",               // no id
      R"([{"message":"a","pushType":"1","endTime":"soon"}])",
  };
  // An old entry is put in the cache on every round, so an empty cache proves that a failed read
  // also drops what was there. The log capture lives for one round, so a warning from an earlier
  // text cannot satisfy a later check.
  for (const char* text : broken) {
    engine::LogCapture log;
    PushSdkUtil::m_LocalPushCache()["old"] = PushData{};
    engine::SettingsStore::SetString("77_push_local_cache", text);
    PushSdkUtil::InitLocalCache();
    EXPECT_TRUE(PushSdkUtil::m_LocalPushCache().empty()) << text;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "could not be read")) << text;
  }
}

TEST_F(PushSdkUtilTest, OfARepeatedIdTheLastEntryIsKept) {
  engine::SettingsStore::SetString(
      "77_push_local_cache",
      R"([{"message":"first","pushType":"7","endTime":100},{"message":"second","pushType":"7","endTime":"200"}])");
  // The cache is keyed by pushType, so the second entry overwrites the first. Its end time is
  // given as text, and "200" is read as the number 200, unlike "soon" in the test above.
  PushSdkUtil::InitLocalCache();
  ASSERT_EQ(PushSdkUtil::m_LocalPushCache().size(), 1u);
  EXPECT_EQ(PushSdkUtil::m_LocalPushCache().at("7").message, "second");
  EXPECT_EQ(PushSdkUtil::m_LocalPushCache().at("7").endTime, 200);
}

TEST_F(PushSdkUtilTest, BeforeTheLoginNothingIsStored) {
  // Undoes the fixture's login. Without user info there is no id to build the storage key from,
  // yet the notification still reaches the bridge.
  GlobalData::m_userInfo().reset();
  PushSdkUtil::localNotify("1", "a", 60);
  EXPECT_EQ(PushSdkUtil::LocalCacheKey(), "");
  EXPECT_FALSE(engine::SettingsStore::HasKey("77_push_local_cache"));
  EXPECT_EQ(SentIds(), std::vector<std::string>{"1"});
}

}  // namespace
