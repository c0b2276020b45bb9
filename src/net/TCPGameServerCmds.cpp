/*
 * Answers what a command id is called, from tables generated out of the header's two lists, so
 * names and values cannot drift apart. CmdName walks the table of its own enumeration, while
 * FindCmdIdName and CmdIdName take a raw id and search both lists at once through a sorted vector.
 * The names are string literals, so returned pointers and views stay valid for the whole run.
 */
#include "net/TCPGameServerCmds.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace Network {
namespace {

struct NamedId {
  int value;
  const char* name;
};

#define VARNHOLD_CMD_NAMED_ID(name, value) NamedId{value, #name},
constexpr NamedId kRequestNames[] = {VARNHOLD_TCP_GAME_SERVER_CMDS(VARNHOLD_CMD_NAMED_ID)};
constexpr NamedId kPushNames[] = {VARNHOLD_TCP_SERVER_GAME_CMDS(VARNHOLD_CMD_NAMED_ID)};
#undef VARNHOLD_CMD_NAMED_ID

template <std::size_t N>
const char* Find(const NamedId (&table)[N], int value) {
  for (const NamedId& e : table) {
    if (e.value == value) return e.name;
  }
  return nullptr;
}

// Every named id, sorted by value for a binary search, with the name the walk of the tables
// answers: the request's before the push's, and within a table the one listed first.
const std::vector<NamedId>& NamesByValue() {
  // Built on the first call and only read afterwards; socket threads that arrive together wait for
  // the one build.
  static const std::vector<NamedId> names = [] {
    std::vector<NamedId> all(std::begin(kRequestNames), std::end(kRequestNames));
    all.insert(all.end(), std::begin(kPushNames), std::end(kPushNames));
    // Must be stable, because unique keeps the first of equal values: for 10029 that is
    // QYR_ALIANCE_HELP, and ALLIANCE_HELP is dropped.
    std::stable_sort(all.begin(), all.end(),
                     [](const NamedId& a, const NamedId& b) { return a.value < b.value; });
    const auto sameValue = [](const NamedId& a, const NamedId& b) { return a.value == b.value; };
    all.erase(std::unique(all.begin(), all.end(), sameValue), all.end());
    return all;
  }();
  return names;
}

}  // namespace

const char* CmdName(TCPGameServerCmds cmd) {
  return Find(kRequestNames, ToInt(cmd));
}

const char* CmdName(TcpServerGameCmds cmd) {
  return Find(kPushNames, ToInt(cmd));
}

std::string_view FindCmdIdName(int cmdId) {
  const std::vector<NamedId>& names = NamesByValue();
  const auto it = std::lower_bound(names.begin(), names.end(), cmdId,
                                   [](const NamedId& e, int value) { return e.value < value; });
  // The search stops at the first value not below the id, so 3 lands on CHANGE_SERVER (4) and
  // needs this equality test.
  return it != names.end() && it->value == cmdId ? std::string_view(it->name) : std::string_view();
}

std::string CmdIdName(int cmdId) {
  const std::string_view name = FindCmdIdName(cmdId);
  return name.empty() ? std::to_string(cmdId) : std::string(name);
}

}  // namespace Network
