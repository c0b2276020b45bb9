/*
 * Checks the RC4 cipher against published vectors, on part of a buffer and with arguments it has
 * to refuse. Data is changed in place, and the same call with the same key restores it, because
 * RC4 XORs the data with a key stream that depends only on the key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Common_Base/RC4Helper.h"
#include "platform/engine/EngineException.h"

namespace {

using Common_Base::RC4Helper;

// Writes two lower-case digits a byte, high half first, so 0x0a gives "0a". The loop variable is
// unsigned because a negative char would give a negative index after the shift.
std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

TEST(RC4Helper, MatchesThePublishedTestVectors) {
  struct Case {
    std::string key;
    std::string plain;
    std::string cipherHex;
  };
  const Case cases[] = {
      {"Key", "Plaintext", "bbf316e8d940af0ad3"},
      {"Wiki", "pedia", "1021bf0420"},
      {"Secret", "Attack at dawn", "4543cb48deea40ac797757fb1333"},
      // RFC 6229, 40-bit key 0x0102030405: the first 16 bytes of key stream (zero data).
      {std::string("\x01\x02\x03\x04\x05"), std::string(16, '\0'), "b2396305f03dc027ccc3524a0a1118a8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plain);
    std::string data = c.plain;
    RC4Helper::RC4(data, c.key);
    EXPECT_EQ(Hex(data), c.cipherHex);
    RC4Helper::RC4(data, c.key);  // its own inverse
    EXPECT_EQ(data, c.plain);
  }
}

TEST(RC4Helper, ARangeIsCipheredAsIfItWereTheWholeData) {
  std::vector<uint8_t> data = {'x', 'x', 'P', 'l', 'a', 'i', 'n', 't', 'e', 'x', 't', 'y'};
  // Offset 2 and count 9 cover just "Plaintext". The result matches the vector for the whole text,
  // so the key stream starts with the range and not with the buffer.
  RC4Helper::RC4(data, 2, 9, "Key");
  std::string middle(data.begin() + 2, data.end() - 1);
  EXPECT_EQ(Hex(middle), "bbf316e8d940af0ad3");
  EXPECT_EQ(data.front(), 'x');
  EXPECT_EQ(data[1], 'x');
  EXPECT_EQ(data.back(), 'y');
}

TEST(RC4Helper, RefusesAnEmptyKeyAndARangePastTheEnd) {
  std::vector<uint8_t> data(4, 7);
  EXPECT_THROW(RC4Helper::RC4(data, ""), engine::EngineException);
  // Offset 2 plus count 3 ends at 5 in a buffer of 4; offset 5 is refused even with nothing to
  // cipher.
  EXPECT_THROW(RC4Helper::RC4(data, 2, 3, "k"), engine::IndexOutOfRangeException);
  EXPECT_THROW(RC4Helper::RC4(data, 5, 0, "k"), engine::IndexOutOfRangeException);
  EXPECT_EQ(data, std::vector<uint8_t>(4, 7));  // nothing changed
}

}  // namespace
