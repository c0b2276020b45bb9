// The world of the shop window tests: the sample tables in English, the UI root, the chat
// controller (the store's prices) and a recording Java bridge (the store calls), and shop packs.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "data/LanguageString.h"
#include "net/proto/response.pb.h"
#include "platform/android/JavaBridge.h"
#include "social/QyrChatController.h"
#include "tests/data/TableFixture.h"
#include "tests/ui/UIFixture.h"

namespace paytest {

// A pack of the store's product "gold_1" named by the text key "success_pay".
inline response::ExchangeInfo Pack(int id, int type, int defaultGold, int gold, int reward) {
  response::ExchangeInfo pack;
  pack.set_id(id);
  pack.set_type(type);
  pack.set_productid("gold_1");
  pack.set_defaultgold(defaultGold);
  pack.set_gold(gold);
  pack.set_reward(reward);
  pack.set_name("success_pay");
  return pack;
}

class PayFixture : public testing::Test, public uitest::UIRootFixture {
 protected:
  PayFixture() {
    tabletest::LoadSampleTables();
    LanguageString::languageType() = LANGUAGE_TYPE::EN;
    StartUIRoot();
    chat = engine::GameObject::Create("QyrChatController")->AddComponent<QyrChatController>();
    java = std::make_shared<android::RecordingJavaBridge>();
    android::JavaBridge::SetCurrent(java);
  }
  ~PayFixture() override { android::JavaBridge::SetCurrent(nullptr); }

  engine::Ref<QyrChatController> chat;
  std::shared_ptr<android::RecordingJavaBridge> java;
};

}  // namespace paytest
