// The building id scheme, the key of the building table's rows: id = 100000 + type * 100 +
// level - 1 (0: an empty position).
#pragma once

namespace BuildingId {
inline constexpr int kEmpty = 0;
constexpr int TypeOf(int id) {
  return (id / 100) % 1000;
}
constexpr int LevelOf(int id) {
  return id % 100 + 1;
}
constexpr int LevelIndexOf(int id) {
  return id % 100;
}
constexpr int DesIdOf(int id) {
  return (id / 100) * 100;
}  // the description row shared by all levels
constexpr int Of(int type, int level) {
  return 100000 + type * 100 + level - 1;
}
}  // namespace BuildingId
