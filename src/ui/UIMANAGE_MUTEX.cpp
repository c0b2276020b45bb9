#include "ui/UIMANAGE_MUTEX.h"

#include <array>

namespace {

constexpr int kLargestId = ToIndex(UIMANAGE_MUTEX::UIMANAGE_MUTEX_MAX);

// The member name of each value, made from the one list; a later member of a value replaces an
// earlier one.
constexpr std::array<std::string_view, kLargestId + 1> MakeNames() {
  std::array<std::string_view, kLargestId + 1> names{};
#define VARNHOLD_UIMANAGE_MUTEX_NAME(member, value) names[value] = #member;
  VARNHOLD_UIMANAGE_MUTEX_LIST(VARNHOLD_UIMANAGE_MUTEX_NAME)
#undef VARNHOLD_UIMANAGE_MUTEX_NAME
  return names;
}
constexpr auto kNames = MakeNames();

}  // namespace

std::string_view UIMANAGE_MUTEXName(UIMANAGE_MUTEX id) {
  const int index = ToIndex(id);
  if (index < 0 || index > kLargestId) return {};
  return kNames[static_cast<size_t>(index)];
}
