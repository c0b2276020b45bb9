#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/ObjectName.h"

namespace {

using engine::NameSuffix;
using engine::ObjectName;

// A suffix is a constant: a string or a view, which may change or go, cannot be one.
static_assert(!std::is_constructible_v<NameSuffix, std::string_view>);
static_assert(!std::is_constructible_v<NameSuffix, const std::string&>);
static_assert(NameSuffix("(Clone)").text() == "(Clone)" && NameSuffix().empty());

// Names of every length that matters: none, in the string's own room, at its edge, past it.
const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = {"", "T", std::string(15, 'e'), std::string(16, 'p'),
                                                 "A much longer template name than a string keeps"};
  return texts;
}

// A suffixed name is the text with the suffix, the same for every call with that suffix, and made
// anew when another suffix was asked in between; an empty suffix gives the name itself.
TEST(ObjectName, SuffixedNamesJoinTheTextAndAreSharedBetweenCallsWithTheSameSuffix) {
  for (const std::string& text : Texts()) {
    ObjectName name{std::string(text)};
    EXPECT_EQ(name.str(), text);
    const ObjectName same = name.WithSuffix("");
    EXPECT_EQ(&same.str(), &name.str());
    const ObjectName first = name.WithSuffix("(Clone)");
    const ObjectName second = name.WithSuffix("(Clone)");
    EXPECT_EQ(first.str(), text + "(Clone)");
    if (!text.empty()) {
      EXPECT_EQ(&first.str(), &second.str());  // one string for both
    }
    const ObjectName other = name.WithSuffix("(Copy)");
    const ObjectName third = name.WithSuffix("(Clone)");
    EXPECT_EQ(other.str(), text + "(Copy)");
    EXPECT_EQ(third.str(), text + "(Clone)");
    EXPECT_EQ(first.str(), text + "(Clone)");  // kept by its owners though no longer the one kept
    EXPECT_EQ(second.WithSuffix("(Clone)").str(), text + "(Clone)(Clone)");
  }
}

// The same suffix from another literal (another place in memory) gives the name kept for the
// first, and asked again with the first gives it still.
TEST(ObjectName, AnotherLiteralOfTheSameSuffixGivesTheKeptName) {
  static constexpr char kElsewhere[] = "(Clone)";
  for (const std::string& text : Texts()) {
    if (text.empty()) continue;  // an empty name keeps no suffixed name
    ObjectName name{std::string(text)};
    const ObjectName first = name.WithSuffix("(Clone)");
    const ObjectName other = name.WithSuffix(kElsewhere);
    const ObjectName again = name.WithSuffix("(Clone)");
    EXPECT_EQ(other.str(), text + "(Clone)");
    EXPECT_EQ(&other.str(), &first.str());
    EXPECT_EQ(&again.str(), &first.str());
    static constexpr char kLonger[] = "(Clone)x";
    const ObjectName longer = name.WithSuffix(kLonger);
    EXPECT_EQ(longer.str(), text + "(Clone)x");
    EXPECT_EQ(name.WithSuffix(kElsewhere).str(), text + "(Clone)");
    EXPECT_EQ(first.str(), text + "(Clone)");
  }
}

// Renaming one owner of a shared name leaves the others' name as it was; the last owner is renamed
// in place; a suffixed name outlives the name it was made from.
TEST(ObjectName, RenamingOneOwnerLeavesTheOthersAndSuffixedNamesOutliveTheirSource) {
  for (const std::string& text : Texts()) {
    ObjectName suffixed;
    {
      ObjectName source{std::string(text)};
      ObjectName copy = source;
      suffixed = source.WithSuffix("(Clone)");
      copy.Assign("renamed");
      EXPECT_EQ(copy.str(), "renamed");
      EXPECT_EQ(source.str(), text);
      const std::string* place = &copy.str();
      copy.Assign(std::string(text));
      EXPECT_EQ(&copy.str(), place);  // its only owner: changed in place
      EXPECT_EQ(copy.str(), text);
      source.Assign("other");
      EXPECT_EQ(source.WithSuffix("(Clone)").str(), "other(Clone)");
      EXPECT_EQ(suffixed.str(), text + "(Clone)");
      ObjectName moved = std::move(copy);
      EXPECT_EQ(moved.str(), text);
      moved = source;
      EXPECT_EQ(moved.str(), "other");
      source.Assign("");
      EXPECT_EQ(source.str(), "");
      EXPECT_EQ(moved.str(), "other");
    }
    EXPECT_EQ(suffixed.str(), text + "(Clone)");
  }
}

}  // namespace
