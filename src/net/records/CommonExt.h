// Client-side properties of the common wire records, beside the generated classes.
#pragma once

#include <cstdint>
#include <string>

#include "net/proto/common.pb.h"

namespace google::protobuf {
class Message;
}

namespace common {

// "K:{k} X:{x} Y:{y}".
std::string Desc(const Position& position);
// True when `other` is a Position with equal k, x and y; false for no object or another record.
bool Equals(const Position& position, const google::protobuf::Message* other);
bool Equals(const Position& position, const Position& other);

// Adds (subtracts) each of the six amounts of `other` to (from) `resource`; 64-bit, wrapping on
// overflow, no clamping, so results may become negative. `other` is unchanged.
void Add(UserResource& resource, const UserResource& other);
void Sub(UserResource& resource, const UserResource& other);

// A tutorial record with its integer views of the group id (`type`) and the step (`details`).
struct ClientTutorialInfo {
  TutorialInfo record;
  int32_t _tempType = 0;     // last value read or written through Type
  int32_t _tempDetails = 0;  // last value read or written through Details

  // -1 when the text is absent or empty; otherwise the text as a decimal integer, also kept in
  // the cache. Text that is not an int32 throws engine::EngineException.
  int32_t Type();
  int32_t Details();
  // Writes the cache only; the record's text stays as it is.
  void SetType(int32_t value) { _tempType = value; }
  void SetDetails(int32_t value) { _tempDetails = value; }
};

// A decimal integer text as the runtime's integer parser reads it: blanks around, an optional
// sign, digits. Throws engine::EngineException for any other text or a value beyond int32.
int32_t ParseInt32(const std::string& text);

}  // namespace common
