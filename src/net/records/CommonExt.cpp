#include "net/records/CommonExt.h"

#include <fmt/format.h>
#include <google/protobuf/message.h>

#include <charconv>

#include "platform/engine/EngineException.h"

namespace common {
namespace {

int64_t WrappingAdd(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

int64_t WrappingSub(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}

// Applies `op` to each of the six amounts of `resource` and `other`, storing into `resource`.
void Combine(UserResource& resource, const UserResource& other, int64_t (*op)(int64_t, int64_t)) {
  resource.set_food(op(resource.food(), other.food()));
  resource.set_stone(op(resource.stone(), other.stone()));
  resource.set_ore(op(resource.ore(), other.ore()));
  resource.set_wood(op(resource.wood(), other.wood()));
  resource.set_silver(op(resource.silver(), other.silver()));
  resource.set_gold(op(resource.gold(), other.gold()));
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int32_t ReadCached(bool has, const std::string& text, int32_t& cache) {
  if (!has || text.empty()) return -1;
  cache = ParseInt32(text);
  return cache;
}

}  // namespace

std::string Desc(const Position& position) {
  return fmt::format("K:{} X:{} Y:{}", position.k(), position.x(), position.y());
}

bool Equals(const Position& position, const google::protobuf::Message* other) {
  const auto* that = dynamic_cast<const Position*>(other);
  return that != nullptr && Equals(position, *that);
}

bool Equals(const Position& position, const Position& other) {
  return position.k() == other.k() && position.x() == other.x() && position.y() == other.y();
}

void Add(UserResource& resource, const UserResource& other) {
  Combine(resource, other, WrappingAdd);
}

void Sub(UserResource& resource, const UserResource& other) {
  Combine(resource, other, WrappingSub);
}

int32_t ClientTutorialInfo::Type() {
  return ReadCached(record.has_type(), record.type(), _tempType);
}

int32_t ClientTutorialInfo::Details() {
  return ReadCached(record.has_details(), record.details(), _tempDetails);
}

int32_t ParseInt32(const std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  bool negative = false;
  if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
    negative = text[begin] == '-';
    ++begin;
  }
  // Digits only from here: from_chars would accept a second sign.
  uint64_t magnitude = 0;
  const char* first = text.data() + begin;
  const char* last = text.data() + end;
  const auto [ptr, ec] = std::from_chars(first, last, magnitude);
  if (begin == end || *first < '0' || *first > '9' || ptr != last) {
    throw engine::EngineException("Input string was not in a correct format.");
  }
  const uint64_t limit = negative ? 2147483648ULL : 2147483647ULL;
  if (ec == std::errc::result_out_of_range || magnitude > limit) {
    throw engine::EngineException("Value was either too large or too small for an Int32.");
  }
  return negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
}

}  // namespace common
