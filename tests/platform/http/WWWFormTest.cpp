/*
 * Checks that form fields are encoded in the order they were added and that decoding gives them
 * back.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/http/WWWForm.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

TEST(WWWFormTest, FieldsAreEncodedInTheirOrderAndDecodeBack) {
  http::WWWForm form;
  form.AddField("uid", "42");
  form.AddField("ext", R"({"ActionType":2,"level":null})");
  form.AddField("note", "a b&c=d+é~._-");
  form.AddField("empty", "");
  const std::string body = form.Encode();
  // A space becomes a plus, so a real plus must become %2B; é is two UTF-8 bytes, hence %C3%A9.
  EXPECT_EQ(
      body,
      "uid=42&ext=%7B%22ActionType%22%3A2%2C%22level%22%3Anull%7D&note=a+b%26c%3Dd%2B%C3%A9~._-&empty=");
  EXPECT_EQ(http::WWWForm::Decode(body), form.fields());
}

TEST(WWWFormTest, DecodingToleratesStrayPercentSignsAndEmptyPairs) {
  // A percent sign without two hex digits stays as it is, an empty pair is skipped, and a name
  // without "=" gets an empty value.
  EXPECT_EQ(http::WWWForm::Decode("a=100%&&b&c=%4"), (Fields{{"a", "100%"}, {"b", ""}, {"c", "%4"}}));
  EXPECT_EQ(http::WWWForm::Decode(""), Fields{});
}

}  // namespace
