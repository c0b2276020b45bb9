/*
 * Lets a developer exercise the SDK bridges, the JSON converter and memory use by hand, with
 * results going mostly to the log. The SDK behaviours share one pattern: Start prepares the bridge
 * where it needs it, finds buttons by scene path through ClickOf and adds a private click method,
 * which forwards to a public OnClick method. A missing button costs a warning and leaves the rest
 * of Start running.
 */
#include "core/DeveloperTests.h"

#include <vector>

#include "core/AdjustSdkUtil.h"
#include "core/AdwardsSdkUtil.h"
#include "core/FacebookSdkUtil.h"
#include "core/JsonParser.h"
#include "core/JsonRecord.h"
#include "core/PushSdkUtil.h"
#include "platform/engine/Debug.h"
#include "platform/text/DateTime.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"

namespace {

struct TestStudent {
  std::string name;
  int age = 0;
};
// The converter works from the fields listed here, so a field added to the struct has to be added
// to this list too.
JSON_RECORD(TestStudent, name, age)

struct TestSchool {
  std::string name;
  std::string address;
};
JSON_RECORD(TestSchool, name, address)

// The click list of the object at the path, or null when the scene has no such object.
widgets::UIEventListener::VoidDelegate* ClickOf(const char* path) {
  auto object = engine::GameObject::Find(path);
  if (!object) {
    engine::Debug::LogWarning(std::string("no button ") + path);
    return nullptr;
  }
  // The pointer leads into the listener attached to the object, so callers use it at once and do
  // not keep it.
  return &widgets::UIEventListener::Get(*object)->onClick;
}

}  // namespace

// ---- Test ----

void Test::ObjectToJson() {
  schoolJson = JsonParser::Conver2Json(TestSchool{"Varnhold School", "1 Harbour Road"});
  studentsJson = JsonParser::ConverList2Json(std::vector<TestStudent>{{"Ada", 12}, {"Ben", 13}});
  engine::Debug::Log(schoolJson);
  engine::Debug::Log(studentsJson);
}

// Works on the two texts ObjectToJson left in the fields. Each conversion is checked on its own,
// so a school that cannot be read does not stop the students from being logged.
void Test::JsonToObject() {
  if (const auto school = JsonParser::Convert2Type<TestSchool>(schoolJson))
    engine::Debug::Log("school: " + school->name + ", " + school->address);
  if (const auto students = JsonParser::Convert2ListType<TestStudent>(studentsJson)) {
    for (const auto& student : *students)
      engine::Debug::Log("student: " + student.name + ", " + std::to_string(student.age));
  }
}

// ---- TestAdjustSDK ----

void TestAdjustSDK::Start() {
  AdjustSdkUtil::init();
  if (auto* click = ClickOf("Canvas/Button")) click->Add(this, &TestAdjustSDK::Clicked);
}

void TestAdjustSDK::OnClickPay() {
  // Both bounds are included, and nothing remembers earlier ids, so two presses can produce the
  // same one.
  const std::string orderId = std::to_string(std::uniform_int_distribution<int>(1, 99999)(m_random));
  AdjustSdkUtil::tracePayEvent(orderId, 1, "CNY");
  engine::Debug::Log("Adjust orderId:" + orderId);
}

// ---- TestAdwordsSDK ----

void TestAdwordsSDK::Start() {
  if (auto* click = ClickOf("Canvas/Button")) click->Add(this, &TestAdwordsSDK::ClickedLogin);
  if (auto* click = ClickOf("Canvas/Button2")) click->Add(this, &TestAdwordsSDK::ClickedPurchase);
}

void TestAdwordsSDK::OnClickLogin() {
  AdwardsSdkUtil::report(AdwardsSdkUtil::ADWORDS_LABEL_LOGIN());
}

void TestAdwordsSDK::OnClickPurchase() {
  AdwardsSdkUtil::reportPerchase(AdwardsSdkUtil::ADWORDS_LABEL_PERCHASE(), "1", "CNY");
}

// ---- TestFacebookSDK ----

void TestFacebookSDK::Start() {
  FacebookSdkUtil::init();
  if (auto* click = ClickOf("Canvas/FacebookLogin")) click->Add(this, &TestFacebookSDK::Clicked);
}

void TestFacebookSDK::OnClickLogin() {
  // The callback captures nothing and looks the label up when the answer arrives, so it does not
  // depend on this component still existing. It ignores the success flag: after a failed log-in
  // the label shows whatever token is current, possibly an older one.
  FacebookSdkUtil::login([](bool) {
    auto log = engine::GameObject::Find("Canvas/FacebookLog");
    auto label = log ? log->GetComponent<widgets::UILabel>() : engine::Ref<widgets::UILabel>();
    if (!label) return;
    label->SetText(FacebookSdkUtil::userId() + " " +
                   (FacebookSdkUtil::accessToken() ? "(token received)" : "(no token)"));
  });
}

// ---- TestPushSDK ----

void TestPushSDK::Start() {
  // A failed initialisation is logged and Start goes on, so the token line is still written and
  // the button still wired.
  try {
    PushSdkUtil::initPushSDK();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("error in init:") + e.what());
  }
  engine::Debug::Log("token:" + PushSdkUtil::token());
  if (auto* click = ClickOf("Canvas/Button")) click->Add(this, &TestPushSDK::Clicked);
}

void TestPushSDK::OnClickPush() {
  engine::Debug::Log("push click");
  engine::Debug::Log("token:" + PushSdkUtil::token());
  // The remainder runs from 0 to 99 and has no leading zero: ticks ending in 07 give the id "7".
  // Ids can repeat.
  const int64_t id = text::DateTime::Now().Ticks() % 100;
  PushSdkUtil::localNotify(std::to_string(id), "hello world", 100);
  engine::Debug::Log("token:" + PushSdkUtil::token());
}

// ---- DebugScript ----

void DebugScript::AddData() {
  const std::string text = textAsset ? textAsset->text() : std::string();
  // Continues after the highest key: the first call fills 0 to 999, the second 1000 to 1999. The
  // empty check is needed because rbegin() of an empty map must not be dereferenced. Each key
  // stores its own copy of the text, and without an asset the keys are still added with empty
  // text.
  const int first = data.empty() ? 0 : data.rbegin()->first + 1;
  for (int key = first; key < first + kKeysPerPress; ++key) data.emplace(key, text);
}
