// The developer test behaviours: components of developer scenes that try the SDK bridges, the
// JSON converter and the memory use by hand. Nothing in the game creates them; each wires its
// buttons when it starts.
#pragma once

#include <map>
#include <random>
#include <string>

#include "core/GuiRect.h"
#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"

// Buttons "ObjectToJson" (0, 0) and "JsonToObject" (120, 0), 100 x 50: a sample school and its
// students written as JSON, and read back.
class Test : public engine::Behaviour {
 public:
  static constexpr const char* kObjectToJson = "ObjectToJson";
  static constexpr const char* kJsonToObject = "JsonToObject";
  static constexpr GuiRect kObjectToJsonRect{0, 0, 100, 50};
  static constexpr GuiRect kJsonToObjectRect{120, 0, 100, 50};

  void ObjectToJson();  // logs the two texts
  void JsonToObject();  // reads them back and logs what was read

  std::string schoolJson;
  std::string studentsJson;
};

// Starts the attribution SDK; "Canvas/Button" reports a purchase of 1 "CNY" under a random order
// id from 1 to 99999 ("Adjust orderId:" and the id logged).
class TestAdjustSDK : public engine::Behaviour {
 public:
  void OnClickPay();

 protected:
  void Start() override;

 private:
  void Clicked(engine::GameObject&) { OnClickPay(); }
  std::mt19937 m_random{std::random_device{}()};
};

// "Canvas/Button" reports the login conversion, "Canvas/Button2" the purchase conversion of
// value "1" in "CNY".
class TestAdwordsSDK : public engine::Behaviour {
 public:
  void OnClickLogin();
  void OnClickPurchase();

 protected:
  void Start() override;

 private:
  void ClickedLogin(engine::GameObject&) { OnClickLogin(); }
  void ClickedPurchase(engine::GameObject&) { OnClickPurchase(); }
};

// Starts the social-login SDK; "Canvas/FacebookLogin" logs in and writes the user id and whether
// a token came into the label of "Canvas/FacebookLog" (the token itself is never shown).
class TestFacebookSDK : public engine::Behaviour {
 public:
  void OnClickLogin();

 protected:
  void Start() override;

 private:
  void Clicked(engine::GameObject&) { OnClickLogin(); }
};

// Starts the push adapter ("error in init:" logged on failure) and logs "token:" with the token;
// its button "Canvas/Button" logs "push click" and schedules "hello world" in 100 s under the id
// (now's ticks mod 100), the token logged before and after.
class TestPushSDK : public engine::Behaviour {
 public:
  void OnClickPush();

 protected:
  void Start() override;

 private:
  void Clicked(engine::GameObject&) { OnClickPush(); }
};

// A memory test: when created and at each press of "Add Data" (300 x 100), the text of its
// asset goes under 1000 new consecutive keys of a dictionary.
class DebugScript : public engine::Behaviour {
 public:
  static constexpr const char* kAddData = "Add Data";
  static constexpr GuiRect kAddDataRect{0, 0, 300, 100};
  static constexpr int kKeysPerPress = 1000;

  void AddData();

  engine::Ref<engine::TextAsset> textAsset;
  std::map<int, std::string> data;

 protected:
  void Awake() override { AddData(); }
};
