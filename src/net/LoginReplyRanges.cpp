#include "net/LoginReplyRanges.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"

namespace Network {
namespace {

constexpr int64_t kNoUpperBound = std::numeric_limits<int64_t>::max();

// The map is 512 by 1024 cells.
constexpr int64_t kMaxMapX = 511;
constexpr int64_t kMaxMapY = 1023;

constexpr int kMaxListed = 8;  // values named in the warning; the rest are counted

struct Findings {
  std::string text;
  int count = 0;
};

// Adds the value to the findings when it lies outside [low, high]; an army's values are named
// with the army's id.
void Check(Findings& out, const char* name, int64_t value, int64_t low, int64_t high,
           std::optional<int32_t> armyId = std::nullopt) {
  if (value >= low && value <= high) return;
  if (++out.count > kMaxListed) return;
  out.text += out.text.empty() ? "" : ", ";
  if (armyId) out.text += "army " + std::to_string(*armyId) + " ";
  out.text += std::string(name) + " " + std::to_string(value) + " (" + std::to_string(low) +
              (high == kNoUpperBound ? " or more" : " to " + std::to_string(high)) + ")";
}

}  // namespace

std::string OutOfRangeValues(const response::LoginResponse& reply) {
  Findings out;
  Check(out, "gameUid", reply.gameuid(), 0, kNoUpperBound);
  Check(out, "x", reply.x(), 0, kMaxMapX);
  Check(out, "y", reply.y(), 0, kMaxMapY);
  // Seconds since 1970; 0 means "no time".
  Check(out, "serverTime", reply.servertime(), 0, kNoUpperBound);
  for (const response::UserArmy& army : reply.armylist()) {
    Check(out, "freeCount", army.freecount(), 0, kNoUpperBound, army.armyid());
    Check(out, "march", army.march(), 0, kNoUpperBound, army.armyid());
    Check(out, "wounded", army.wounded(), 0, kNoUpperBound, army.armyid());
    Check(out, "hiding", army.hiding(), 0, kNoUpperBound, army.armyid());
  }
  if (out.count == 0) return {};
  if (out.count > kMaxListed) out.text += " and " + std::to_string(out.count - kMaxListed) + " more";
  return "Login reply: values outside their range, kept as sent: " + out.text;
}

void WarnOutOfRangeValues(const response::LoginResponse& reply) {
  if (const std::string warning = OutOfRangeValues(reply); !warning.empty())
    engine::Debug::LogWarning(warning);
}

}  // namespace Network
