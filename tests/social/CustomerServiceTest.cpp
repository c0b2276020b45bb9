// The customer-service bridge: the login starts the adapter and names the player; the help desk
// opens with the player's identity and the metadata as Java maps (the inner data twice under its
// key, the tags as a list in order); nested maps convert recursively and numbers are dropped.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GlobalData.h"
#include "platform/android/JavaBridge.h"
#include "player/RoleInfo.h"
#include "social/MurelSdkUtil.h"
#include "tests/net/LoginFixture.h"
#include "ui/UIHooks.h"

namespace {

using namespace logintest;
using android::JavaValue;
using Bridge = android::RecordingJavaBridge;

// A value of another type gives a marker, so a number where a text belongs fails the comparison
// and does not throw.
std::string Text(const JavaValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  return text ? *text : "<not a text>";
}

// The entries put into a recorded HashMap, by key, in the order put.
std::vector<std::pair<std::string, JavaValue>> Entries(const Bridge& java, const JavaValue& map) {
  std::vector<std::pair<std::string, JavaValue>> out;
  // The recorded value is only a reference; the bridge finds the object behind it. If there is
  // none, the failure is noted and an empty list returned, so the caller's size check stops the
  // test.
  const Bridge::Object* object = java.ObjectOf(map);
  EXPECT_TRUE(object) << "not an object";
  if (!object) return out;
  EXPECT_EQ(object->className, "java.util.HashMap");
  // The map's content is rebuilt from its recorded calls, so a key put twice would appear twice,
  // and any call other than put fails the test.
  for (const auto& call : object->calls) {
    EXPECT_EQ(call.method, "put");
    if (call.args.size() == 2) out.emplace_back(Text(call.args[0]), call.args[1]);
  }
  return out;
}

// Every test starts with a fresh recording bridge and a login reply ready, but does not log in by
// itself, so a test can also look at the state before the adapter has started.
class CustomerServiceTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    android::JavaBridge::SetCurrent(java);
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
  }
  void TearDown() override { android::JavaBridge::SetCurrent(nullptr); }

  // Filters by class name, since other parts of the game use the same bridge during a login.
  std::vector<Bridge::Call> AdapterCalls() const {
    std::vector<Bridge::Call> out;
    for (const auto& call : java->calls())
      if (call.className == MurelSdkUtil::kAdapterClass) out.push_back(call);
    return out;
  }

  std::shared_ptr<Bridge> java = std::make_shared<Bridge>();
};

TEST_F(CustomerServiceTest, TheLoginStartsTheAdapterAndTheDeskOpensWithTheMetadata) {
  ASSERT_TRUE(LogIn());
  // Set after the login has already sent setUserInfo. The desk call below shows "Ada" and 7, so it
  // reads the role data when it opens and not when the adapter starts.
  GlobalData::RoleData()->NickName = "Ada";
  GlobalData::RoleData()->ServerLine = 7;
  auto calls = AdapterCalls();
  // Exactly two calls, in this order: the adapter is initialized before it is told who the player
  // is.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].method, "initialize");
  EXPECT_TRUE(calls[0].args.empty());
  EXPECT_EQ(calls[1].method, "setUserInfo");
  ASSERT_EQ(calls[1].args.size(), 3u);
  EXPECT_EQ(calls[1].args[1], JavaValue(std::string("880001")));
  EXPECT_TRUE(std::holds_alternative<int32_t>(calls[1].args[2]));

  // The rating dialog and the resources popup open the desk through the hook.
  ASSERT_TRUE(UIHooks::Current().ShowMurel);
  UIHooks::Current().ShowMurel();
  calls = AdapterCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[2].method, "showMurelChatService");
  const auto& args = calls[2].args;
  ASSERT_EQ(args.size(), 7u);
  EXPECT_EQ(args[0], JavaValue(std::string("murel")));
  EXPECT_EQ(args[1], JavaValue(std::string("Ada")));
  EXPECT_EQ(args[2], JavaValue(std::string("880001")));
  EXPECT_EQ(args[3], JavaValue(std::string()));
  EXPECT_EQ(args[4], JavaValue(int32_t{7}));
  EXPECT_EQ(args[5], JavaValue(std::string("0")));

  const auto outer = Entries(*java, args[6]);
  ASSERT_EQ(outer.size(), 1u);
  // The same key is used on two levels: the outer map holds one entry whose value is again a map
  // with that one entry, and only inside it are the real fields.
  EXPECT_EQ(outer[0].first, "hs-custom-metadata");
  const auto middle = Entries(*java, outer[0].second);
  ASSERT_EQ(middle.size(), 1u);
  EXPECT_EQ(middle[0].first, "hs-custom-metadata");
  const auto inner = Entries(*java, middle[0].second);
  // Copied into a map so that the fields are looked up by key and the order in which they were put
  // does not matter.
  std::map<std::string, JavaValue> byKey(inner.begin(), inner.end());
  ASSERT_EQ(byKey.size(), 5u);
  EXPECT_EQ(byKey["VersionName"], JavaValue(std::string("1.1.0")));
  EXPECT_EQ(byKey["VersionCode"], JavaValue(std::string("1.1.0")));
  EXPECT_EQ(byKey["DeviceId"], JavaValue(std::string("engine-device-1")));
  EXPECT_EQ(byKey["GameUid"], JavaValue(std::string("880001")));
  const Bridge::Object* tags = java->ObjectOf(byKey["hs-tags"]);
  ASSERT_TRUE(tags);
  EXPECT_EQ(tags->className, "java.util.ArrayList");
  std::vector<std::string> added;
  for (const auto& call : tags->calls) {
    EXPECT_EQ(call.method, "add");
    added.push_back(call.args.empty() ? "" : Text(call.args[0]));
  }
  // Unlike the fields, the tags are compared in the order they were added.
  EXPECT_EQ(added, (std::vector<std::string>{"paid 1", "s1", "google"}));
}

TEST_F(CustomerServiceTest, NestedMapsConvertRecursivelyAndNumbersAreDropped) {
  MurelSdkUtil::MetaMap deep;
  deep["leaf"].value = std::string("x");
  MurelSdkUtil::MetaMap map;
  // Of the four entries two survive: the text and the nested map. The number and the entry without
  // a value are left out entirely, not put as null, so the count below is 2.
  map["a"].value = std::string("1");
  map["count"].value = int64_t{5};
  map["none"] = {};
  map["nested"].value = deep;
  const auto top = Entries(*java, MurelSdkUtil::dicToMap(map));
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0].first, "a");
  EXPECT_EQ(top[1].first, "nested");
  // The nested value is a HashMap of its own, filled by the same rules as the outer one.
  const auto leaf = Entries(*java, top[1].second);
  ASSERT_EQ(leaf.size(), 1u);
  EXPECT_EQ(leaf[0].first, "leaf");
  EXPECT_EQ(leaf[0].second, JavaValue(std::string("x")));
}

TEST_F(CustomerServiceTest, TheDeskDoesNotOpenBeforeTheAdapterStarted) {
  // No login has run, so the adapter was never initialized, and the request must reach it with no
  // call at all, not even a late initialize.
  MurelSdkUtil::ShowMurel();
  EXPECT_TRUE(AdapterCalls().empty());
}

}  // namespace
