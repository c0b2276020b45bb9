#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace {

using engine::ComponentRegistry;
using engine::GameObject;

// Properties whose names share lengths and first letters, so that a look-up has to tell them
// apart by every byte.
class Gauge : public engine::Behaviour {
 public:
  int a = 0, b = 0, ab = 0, ba = 0;
  std::string text, tint, size;
  float scale = 0.0f, value = 0.0f;
  bool shown = false;
};

void RegisterGauge() {
  ComponentRegistry::Register<Gauge>("RegistryGauge")
      .Field("text", &Gauge::text)
      .Field("tint", &Gauge::tint)
      .Field("size", &Gauge::size)
      .Field("b", &Gauge::b)
      .Field("a", &Gauge::a)
      .Field("ba", &Gauge::ba)
      .Field("ab", &Gauge::ab)
      .Field("scale", &Gauge::scale)
      .Field("value", &Gauge::value)
      .Property("shown", [](Gauge& gauge, std::string_view text) {
        gauge.shown = text == "yes";
        return text == "yes" || text == "no";
      });
}

TEST(ComponentRegistryTest, EveryPropertyIsFoundByItsWholeName) {
  RegisterGauge();
  engine::Engine eng;
  auto object = GameObject::Create("Gauge");
  const std::vector<std::pair<std::string_view, std::string_view>> properties = {
      {"a", "1"},      {"b", "2"},      {"ab", "3"},      {"ba", "4"},        {"text", "t"},
      {"tint", "red"}, {"size", "big"}, {"scale", "0.5"}, {"value", "-2.25"}, {"shown", "yes"},
  };
  auto* made = ComponentRegistry::Add(*object, "RegistryGauge", properties);
  ASSERT_NE(made, nullptr);
  const auto& gauge = dynamic_cast<Gauge&>(*made);
  EXPECT_EQ(gauge.a, 1);
  EXPECT_EQ(gauge.b, 2);
  EXPECT_EQ(gauge.ab, 3);
  EXPECT_EQ(gauge.ba, 4);
  EXPECT_EQ(gauge.text, "t");
  EXPECT_EQ(gauge.tint, "red");
  EXPECT_EQ(gauge.size, "big");
  EXPECT_EQ(gauge.scale, 0.5f);
  EXPECT_EQ(gauge.value, -2.25f);
  EXPECT_TRUE(gauge.shown);
}

TEST(ComponentRegistryTest, NamesThatAreNotPropertiesAreLoggedAndRefused) {
  RegisterGauge();
  engine::Engine eng;
  auto object = GameObject::Create("Gauge");
  auto gauge = ComponentRegistry::Add(*object, "RegistryGauge");
  ASSERT_TRUE(gauge);
  for (std::string_view name : {"", "c", "aa", "bb", "tex", "texts", "Text", "sizes", "valuE"}) {
    engine::LogCapture log;
    EXPECT_FALSE(ComponentRegistry::SetProperty(*gauge, "RegistryGauge", name, "1")) << name;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Unknown property \"" + std::string(name) + "\" of RegistryGauge"))
        << name;
  }
  engine::LogCapture log;
  EXPECT_FALSE(ComponentRegistry::SetProperty(*gauge, "RegistryGauge", "shown", "maybe"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Invalid value \"maybe\" for RegistryGauge.shown"));
  EXPECT_FALSE(ComponentRegistry::SetProperty(*gauge, "RegistryGone", "a", "1"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown component type \"RegistryGone\""));
}

TEST(ComponentRegistryTest, ALaterRegistrationReplacesTheTypeOrTheProperty) {
  RegisterGauge();
  ComponentRegistry::Register<Gauge>("RegistryGauge").Field("a", &Gauge::b).Field("a", &Gauge::ab);
  EXPECT_TRUE(ComponentRegistry::IsRegistered("RegistryGauge"));
  EXPECT_EQ(ComponentRegistry::NameOf<Gauge>(), "RegistryGauge");
  engine::Engine eng;
  auto object = GameObject::Create("Gauge");
  auto gauge = ComponentRegistry::Add(*object, "RegistryGauge");
  ASSERT_TRUE(gauge);
  EXPECT_TRUE(ComponentRegistry::SetProperty(*gauge, "RegistryGauge", "a", "7"));
  EXPECT_EQ(dynamic_cast<Gauge&>(*gauge.Get()).ab, 7);
  EXPECT_EQ(dynamic_cast<Gauge&>(*gauge.Get()).a, 0);
  engine::LogCapture log;
  EXPECT_FALSE(ComponentRegistry::SetProperty(*gauge, "RegistryGauge", "text", "t"));
  EXPECT_FALSE(ComponentRegistry::IsRegistered("RegistryGone"));
}

}  // namespace
