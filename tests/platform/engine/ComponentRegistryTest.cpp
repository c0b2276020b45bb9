/*
 * Registers component classes under text names, makes them with ComponentRegistry::Add and reads
 * the C++ fields back to see which setters ran. Properties arrive as pairs of name and text, are
 * applied in the order given, and a refused one is checked through the error caught by LogCapture.
 * Registrations are static and outlast a test, so tests sharing a name register it again first.
 * Separate groups of tests cover telling property names apart, refusing bad values, replacing a
 * registration and looking up types repeatedly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/vec3.hpp>
#include <map>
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
  glm::vec3 at{7.0f};
};

// Called at the start of each test that uses the name, because another test leaves it registered
// with a single property. Registering again puts the full set back, whatever order the tests run
// in.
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
      .Field("at", &Gauge::at)
      .Property("shown", [](Gauge& gauge, std::string_view text) {
        // A Property setter parses its own text and reports through its result: false for a text
        // such as "maybe" makes SetProperty fail and log an invalid value.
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
  // A cast to a reference throws if the registry made some other class, so the test fails here and
  // never reads through a wrong type.
  const auto& gauge = dynamic_cast<Gauge&>(*made);
  EXPECT_EQ(gauge.a, 1);
  EXPECT_EQ(gauge.b, 2);
  EXPECT_EQ(gauge.ab, 3);
  EXPECT_EQ(gauge.ba, 4);
  EXPECT_EQ(gauge.text, "t");
  EXPECT_EQ(gauge.tint, "red");
  EXPECT_EQ(gauge.size, "big");
  // 0.5 and -2.25 are exact in binary, so they can be compared without a tolerance.
  EXPECT_EQ(gauge.scale, 0.5f);
  EXPECT_EQ(gauge.value, -2.25f);
  EXPECT_TRUE(gauge.shown);
}

// A component that notes which of its properties was set, and to what.
class Noted : public engine::Behaviour {
 public:
  // Keyed by the property's name, so a look-up that ended at the wrong setter leaves one entry
  // missing.
  std::map<std::string, std::string, std::less<>> set;
};

TEST(ComponentRegistryTest, NamesOfEveryLengthAreToldApartByEachOfTheirBytes) {
  // For each length up to 20: a name and the names that differ from it in its first, middle or
  // last byte alone are properties; the same with another byte there is not one.
  auto changed = [](std::string name, std::size_t at, char to) {
    name[at] = to;
    return name;
  };
  std::vector<std::string> known, unknown;
  for (std::size_t length = 1; length <= 20; ++length) {
    const std::string name(length, 'a');
    known.push_back(name);
    for (const std::size_t at : {std::size_t{0}, length / 2, length - 1}) {
      // The letter depends on the position and is b, c or d, never z, so an unknown name cannot
      // equal a known one. Length 5 changes positions 0, 2 and 4 and gives "baaaa", "aadaa" and
      // "aaaac".
      const std::string other = changed(name, at, static_cast<char>('b' + at % 3));
      // Short names repeat: at length 1 all three positions are 0 and give "b" each time, so it is
      // registered once.
      if (std::find(known.begin(), known.end(), other) == known.end()) known.push_back(other);
      unknown.push_back(changed(name, at, 'z'));
    }
  }
  auto type = ComponentRegistry::Register<Noted>("RegistryNoted");
  for (const auto& name : known)
    type.Property(name, [name](Noted& noted, std::string_view text) {
      noted.set[name] = std::string(text);
      return true;
    });
  engine::Engine eng;
  auto object = GameObject::Create("Noted");
  std::vector<std::string> values;
  // All values are stored before any view of them is taken: a growing vector moves its strings,
  // and views of short ones would then point at freed memory.
  for (const auto& name : known) values.push_back("v" + name);
  std::vector<std::pair<std::string_view, std::string_view>> properties;
  for (std::size_t i = 0; i < known.size(); ++i) properties.emplace_back(known[i], values[i]);
  auto* made = ComponentRegistry::Add(*object, "RegistryNoted", properties);
  ASSERT_NE(made, nullptr);
  const auto& noted = dynamic_cast<Noted&>(*made);
  // Equal sizes mean that each setter ran under its own name; the values checked below show that
  // each also got its own text.
  EXPECT_EQ(noted.set.size(), known.size());
  for (const auto& name : known) {
    const auto found = noted.set.find(name);
    ASSERT_NE(found, noted.set.end()) << name;
    EXPECT_EQ(found->second, "v" + name);
  }
  for (const auto& name : unknown) {
    engine::LogCapture log;
    EXPECT_FALSE(ComponentRegistry::SetProperty(*made, "RegistryNoted", name, "x")) << name;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown property \"" + name + "\" of RegistryNoted"))
        << name;
  }
}

TEST(ComponentRegistryTest, NamesThatAreNotPropertiesAreLoggedAndRefused) {
  RegisterGauge();
  engine::Engine eng;
  auto object = GameObject::Create("Gauge");
  auto gauge = ComponentRegistry::Add(*object, "RegistryGauge");
  ASSERT_TRUE(gauge);
  // Near misses of real names: a letter repeated, the last one missing or added, or only the case
  // changed. The empty name must be refused like the others.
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

TEST(ComponentRegistryTest, AnInvalidValueLeavesTheFieldAsTheLastValidOneSetItAndIsLogged) {
  RegisterGauge();
  engine::Engine eng;
  auto object = GameObject::Create("Gauge");
  engine::LogCapture log;
  // Each field set once, then given a text that does not parse as its type (whole or in part).
  const std::vector<std::pair<std::string_view, std::string_view>> properties = {
      {"a", "5"},           {"a", "6x"},        {"a", ""},        {"scale", "0.5"},
      {"scale", "1e"},      {"scale", "0.25 "}, {"at", "1 2 3"},  {"at", "4 5"},
      {"at", "4 5 6 7"},    {"at", "4 x 6"},    {"text", "kept"}, {"b", "9"},
      {"b", "99999999999"},
  };
  auto* made = ComponentRegistry::Add(*object, "RegistryGauge", properties);
  // Refused values do not stop the component from being made, nor the properties after them from
  // being set.
  ASSERT_NE(made, nullptr);
  const auto& gauge = dynamic_cast<Gauge&>(*made);
  EXPECT_EQ(gauge.a, 5);
  EXPECT_EQ(gauge.scale, 0.5f);
  EXPECT_EQ(gauge.at, glm::vec3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(gauge.text, "kept");
  EXPECT_EQ(gauge.b, 9);
  for (std::string_view line : {"Invalid value \"6x\" for RegistryGauge.a on \"Gauge\"",
                                "Invalid value \"\" for RegistryGauge.a on \"Gauge\"",
                                "Invalid value \"1e\" for RegistryGauge.scale on \"Gauge\"",
                                "Invalid value \"0.25 \" for RegistryGauge.scale on \"Gauge\"",
                                "Invalid value \"4 5\" for RegistryGauge.at on \"Gauge\"",
                                "Invalid value \"4 5 6 7\" for RegistryGauge.at on \"Gauge\"",
                                "Invalid value \"4 x 6\" for RegistryGauge.at on \"Gauge\"",
                                "Invalid value \"99999999999\" for RegistryGauge.b on \"Gauge\""})
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string(line))) << line;
}

TEST(ComponentRegistryTest, ALaterRegistrationReplacesTheTypeOrTheProperty) {
  RegisterGauge();
  // Registering the type again drops its earlier properties, so only "a" is left. The second Field
  // of that name replaces the first, which sends "a" to the member ab, as the 7 set below shows.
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

// A class registered under one name, then under another, and one never registered.
class Renamed : public engine::Behaviour {};
// Must not be registered by any test here, since a registration would outlast that test.
class NeverRegistered : public engine::Behaviour {};

TEST(ComponentRegistryTest, TheNameOfAClassIsItsLatestRegistrationsAndAnUnknownOneIsLoggedEachTime) {
  ComponentRegistry::Register<Renamed>("RegistryRenamedFirstNameLongerThanShort");
  const std::string& first = ComponentRegistry::NameOf<Renamed>();
  EXPECT_EQ(first, "RegistryRenamedFirstNameLongerThanShort");
  EXPECT_EQ(&ComponentRegistry::NameOf<Renamed>(), &first);  // kept: asked again, not made again
  // The reference taken above is not read after this point, as the name it refers to has been
  // replaced.
  ComponentRegistry::Register<Renamed>("RegistryRenamedSecond");
  EXPECT_EQ(ComponentRegistry::NameOf<Renamed>(), "RegistryRenamedSecond");
  // Asked twice with a new capture each time: the second failure has to be logged too, not
  // answered quietly from a remembered empty name.
  for (int i = 0; i < 2; ++i) {
    engine::LogCapture log;
    EXPECT_EQ(ComponentRegistry::NameOf<NeverRegistered>(), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is not registered")) << i;
  }
}

// Types told apart by what they make: each knows its own number.
template <int N>
class Numbered : public engine::Behaviour {
 public:
  static constexpr int kNumber = N;
  int number = 0;
};

// Puts class and property into one number: 7 set on a Numbered<2> gives 7 + 1000 * 2 = 2007. A
// null pointer or a component of another class gives -1, because the cast then yields null.
template <int N>
int NumberOf(engine::Component* component) {
  auto* numbered = dynamic_cast<Numbered<N>*>(component);
  return numbered ? numbered->number + 1000 * Numbered<N>::kNumber : -1;
}

TEST(ComponentRegistryTest, TypesLookedUpOverAndOverMakeTheirOwnClassesAndFollowARegistration) {
  ComponentRegistry::Register<Numbered<1>>("RegistryN1").Field("number", &Numbered<1>::number);
  ComponentRegistry::Register<Numbered<2>>("RegistryN2").Field("number", &Numbered<2>::number);
  ComponentRegistry::Register<Numbered<3>>("RegistryN3").Field("number", &Numbered<3>::number);
  ComponentRegistry::Register<Numbered<4>>("RegistryN4").Field("number", &Numbered<4>::number);
  ComponentRegistry::Register<Numbered<5>>("RegistryN5").Field("number", &Numbered<5>::number);
  // One byte longer than the other names, so the look-up also meets a change of length.
  ComponentRegistry::Register<Numbered<6>>("RegistryN66").Field("number", &Numbered<6>::number);
  engine::Engine eng;
  auto object = GameObject::Create("Numbers");
  const std::vector<std::pair<std::string_view, std::string_view>> seven = {{"number", "7"}};
  // Each call adds one more component to the same object and sets its number to 7.
  auto made = [&](std::string_view type) { return ComponentRegistry::Add(*object, type, seven); };
  // More types in turn than are kept as recent ones, names of one length and of another, twice.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(NumberOf<1>(made("RegistryN1")), 1007);
    EXPECT_EQ(NumberOf<2>(made("RegistryN2")), 2007);
    EXPECT_EQ(NumberOf<6>(made("RegistryN66")), 6007);
    EXPECT_EQ(NumberOf<3>(made("RegistryN3")), 3007);
    EXPECT_EQ(NumberOf<4>(made("RegistryN4")), 4007);
    EXPECT_EQ(NumberOf<5>(made("RegistryN5")), 5007);
    EXPECT_EQ(NumberOf<1>(made("RegistryN1")), 1007);
  }
  {
    engine::LogCapture log;
    // RegistryN6 has the length of five registered names and is also the start of RegistryN66;
    // RegistryN is the start of them all. A comparison by length or by prefix alone would find a
    // type here.
    EXPECT_EQ(made("RegistryN6"), nullptr);
    EXPECT_EQ(made("RegistryN"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown component type \"RegistryN6\""));
  }
  // A name just looked up and registered again makes the new class, with the new setters.
  ComponentRegistry::Register<Numbered<5>>("RegistryN1").Field("number", &Numbered<5>::number);
  EXPECT_EQ(NumberOf<5>(made("RegistryN1")), 5007);
  ComponentRegistry::Register<Numbered<1>>("RegistryN1");
  engine::LogCapture log;
  // The new registration has no properties, so the 7 is refused and number stays 0, giving 0 +
  // 1000 * 1 = 1000. A setter left over from an earlier registration would show up as a different
  // result.
  EXPECT_EQ(NumberOf<1>(made("RegistryN1")), 1000);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown property \"number\" of RegistryN1"));
}

}  // namespace
