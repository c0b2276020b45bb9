/*
 * Adds comparison, arithmetic, text and integer views to the generated records from outside their
 * classes. Add and Sub share one helper that takes the arithmetic as a function pointer. Type and
 * Details share one reader, which parses the record's text with ParseInt32 and leaves the result
 * in the cache field passed to it.
 */
#include "net/records/CommonExt.h"

#include <fmt/format.h>
#include <google/protobuf/message.h>

#include "core/Int64Math.h"
#include "data/InvariantNumber.h"
#include "platform/engine/EngineException.h"

namespace common {
namespace {

// Applies `op` to each of the six amounts of `resource` and `other`, storing into `resource`.
void Combine(UserResource& resource, const UserResource& other, int64_t (*op)(int64_t, int64_t)) {
  // An amount without a line here would be left unchanged by both Add and Sub.
  resource.set_food(op(resource.food(), other.food()));
  resource.set_stone(op(resource.stone(), other.stone()));
  resource.set_ore(op(resource.ore(), other.ore()));
  resource.set_wood(op(resource.wood(), other.wood()));
  resource.set_silver(op(resource.silver(), other.silver()));
  resource.set_gold(op(resource.gold(), other.gold()));
}

// The cache is written but never read here, so every call parses the text again. It changes only
// after a successful parse: with "12" it becomes 12, while an absent or empty text, or a throwing
// one, leaves the previous value.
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
  // The cast yields null for a null pointer as well as for another record type, so one test guards
  // the dereference.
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
  int32_t value = 0;
  const NumberParse result = ParseInvariantInt(text, value);
  if (result != NumberParse::Ok) throw engine::EngineException(NumberParseMessage(result, true));
  return value;
}

}  // namespace common
