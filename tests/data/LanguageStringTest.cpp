/*
 * Checks that a text key resolves to the column of the current language, and to the key itself
 * when no row is found.
 */
#include <gtest/gtest.h>

#include "data/LanguageString.h"
#include "tests/data/TableFixture.h"

namespace {

// The first check has to come before the load. The "blank" row shows that an empty translation is
// a found text and is returned as it is. A language value of 0 reads the CN column.
TEST(LanguageString, TextOfTheCurrentLanguageWithTheKeyAsFallback) {
  EXPECT_EQ(LanguageString::GetLang("greet"), "greet");  // before the text table is loaded
  auto source = tabletest::UseMemoryTables();
  source->SetTable("text", R"(<Data id="greet" CN="你好" US="Hello {0}"/><Data id="blank" CN="空" US=""/>)");
  LoadTableData::Instance().LoadAllTable();

  const struct {
    LANGUAGE_TYPE language;
    const char* key;
    const char* expected;
  } cases[] = {
      {LANGUAGE_TYPE::CN, "greet", "你好"},
      {LANGUAGE_TYPE::EN, "greet", "Hello {0}"},
      {LANGUAGE_TYPE::EN, "blank", ""},
      {LANGUAGE_TYPE::CN, "blank", "空"},
      {LANGUAGE_TYPE::EN, "missing_key", "missing_key"},
      {static_cast<LANGUAGE_TYPE>(0), "greet", "你好"},
  };
  for (const auto& c : cases) {
    LanguageString::languageType() = c.language;
    EXPECT_EQ(LanguageString::GetLang(c.key), c.expected) << c.key;
    EXPECT_EQ(LanguageString::String(c.key), c.expected) << c.key;
  }
}

// Holds only if a language set by another test does not carry over into this one.
TEST(LanguageString, StartsInChinese) {
  EXPECT_EQ(LanguageString::languageType(), LANGUAGE_TYPE::CN);
}

}  // namespace
