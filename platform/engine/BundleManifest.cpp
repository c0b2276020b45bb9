/*
 * Holds a graph of named bundles as one list, with each dependency stored as a position in that
 * list, and reads, writes and walks it. Parse and Set fill m_bundles and m_positions together, so
 * a name's map value is its index in the list. The queries look a name up once, follow
 * dependencies as numbers and turn the results back into names. A bundle is kept from depending on
 * itself, but longer cycles can be stored, so the walks mark what they have visited in order to
 * end.
 */
#include "platform/engine/BundleManifest.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/LittleEndian.h"

namespace engine {

namespace {

// The smallest bundle record: name length, one name byte, dependency count.
constexpr std::size_t kMinRecord = 2 + 1 + 4;

}  // namespace

std::optional<BundleManifestData> BundleManifestData::Parse(std::string_view payload, std::string* error) {
  auto fail = [&](std::string text) -> std::optional<BundleManifestData> {
    if (error) *error = std::move(text);
    return std::nullopt;
  };
  ByteReader in(payload);
  std::uint32_t count = 0;
  if (!in.U32(count)) return fail("truncated manifest");
  // Bounds the count before the reserve below allocates for it. With 20 bytes left and 7 per
  // smallest record, a count of 3 is refused, since 20 / 7 is 2.
  if (count > in.Remaining() / kMinRecord)
    return fail(fmt::format("{} bundles cannot fit the manifest", count));
  BundleManifestData data;
  data.m_bundles.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint16_t length = 0;
    Bundle bundle;
    std::uint32_t dependencyCount = 0;
    if (!in.U16(length) || length == 0 || !in.Text(length, bundle.name) || !in.U32(dependencyCount))
      return fail(fmt::format("manifest record {} is truncated or unnamed", i));
    // Dividing what remains, instead of multiplying the count by 4, cannot overflow. Once this
    // holds, the reads in the loop below have their bytes, which is why their result is not
    // tested.
    if (dependencyCount > in.Remaining() / 4)
      return fail(fmt::format("bundle \"{}\" lists more dependencies than the manifest holds", bundle.name));
    for (std::uint32_t d = 0; d < dependencyCount; ++d) {
      std::uint32_t position = 0;
      in.U32(position);
      // The position is held against the full count, not the records read so far, because a bundle
      // may depend on one listed after it.
      if (position >= count || position == i)
        return fail(fmt::format("bundle \"{}\" names dependency {} of {}", bundle.name, position, count));
      bundle.dependencies.push_back(position);
    }
    // Maps the name to i, the index the push_back below gives the record. This has to come before
    // the move, which takes the name away.
    if (!data.m_positions.emplace(bundle.name, i).second)
      return fail(fmt::format("bundle \"{}\" is listed twice", bundle.name));
    data.m_bundles.push_back(std::move(bundle));
  }
  // The records must use up the payload exactly; left-over bytes fail the whole manifest.
  if (in.Remaining() != 0) return fail(fmt::format("{} stray bytes after the manifest", in.Remaining()));
  return data;
}

// Positions are written as they stand, which holds because the records go out in list order.
std::string BundleManifestData::Serialize() const {
  std::string out;
  PutLittleEndian(out, static_cast<std::uint32_t>(m_bundles.size()), 4);
  for (const auto& bundle : m_bundles) {
    PutLittleEndian(out, static_cast<std::uint32_t>(bundle.name.size()), 2);
    out += bundle.name;
    PutLittleEndian(out, static_cast<std::uint32_t>(bundle.dependencies.size()), 4);
    for (auto position : bundle.dependencies) PutLittleEndian(out, position, 4);
  }
  return out;
}

// New bundles go at the end only, so positions already stored as dependencies keep their meaning.
std::uint32_t BundleManifestData::Intern(const std::string& bundle) {
  auto found = m_positions.find(bundle);
  if (found != m_positions.end()) return found->second;
  const auto position = static_cast<std::uint32_t>(m_bundles.size());
  m_bundles.push_back(Bundle{bundle, {}});
  m_positions.emplace(bundle, position);
  return position;
}

// Set("a", {"b", "a", "b"}) on an empty manifest puts a at 0 and b at 1, then drops the self
// reference and the repeat, leaving a with the single dependency 1.
void BundleManifestData::Set(const std::string& bundle, const std::vector<std::string>& dependencies) {
  const auto self = Intern(bundle);
  std::vector<std::uint32_t> positions;
  for (const auto& dependency : dependencies) {
    const auto position = Intern(dependency);
    if (position != self && std::find(positions.begin(), positions.end(), position) == positions.end())
      positions.push_back(position);
  }
  // The bundle is reached by index only now, because Intern may grow m_bundles and invalidate a
  // reference taken before the loop.
  m_bundles[self].dependencies = std::move(positions);
}

std::optional<std::uint32_t> BundleManifestData::PositionOf(std::string_view bundle) const {
  auto found = m_positions.find(bundle);
  if (found == m_positions.end()) return std::nullopt;
  return found->second;
}

bool BundleManifestData::Contains(std::string_view bundle) const {
  return PositionOf(bundle).has_value();
}

std::vector<std::string> BundleManifestData::GetAllAssetBundles() const {
  std::vector<std::string> names;
  names.reserve(m_bundles.size());
  for (const auto& bundle : m_bundles) names.push_back(bundle.name);
  return names;
}

// An unknown name gives an empty list, the same as a bundle without dependencies; Contains tells
// the two apart.
std::vector<std::string> BundleManifestData::GetDirectDependencies(std::string_view bundle) const {
  std::vector<std::string> names;
  if (auto self = PositionOf(bundle))
    for (auto position : m_bundles[*self].dependencies) names.push_back(m_bundles[position].name);
  return names;
}

std::vector<std::string> BundleManifestData::GetAllDependencies(std::string_view bundle) const {
  std::vector<std::string> names;
  const auto self = PositionOf(bundle);
  if (!self || m_bundles[*self].dependencies.empty()) return names;
  std::vector<bool> seen(m_bundles.size(), false);
  // Marking the start as seen keeps a cycle that leads back to it from listing it as its own
  // dependency.
  seen[*self] = true;
  std::vector<std::uint32_t> reached;
  std::vector<std::uint32_t> pending{*self};
  while (!pending.empty()) {
    const auto current = pending.back();
    pending.pop_back();
    for (auto position : m_bundles[current].dependencies) {
      if (seen[position]) continue;
      // Marked when queued, not when taken out, so a bundle shared by several others enters both
      // lists once.
      seen[position] = true;
      reached.push_back(position);
      pending.push_back(position);
    }
  }
  // The walk meets bundles in stack order; sorting positions restores manifest order. If bundle 0
  // needs 2 and 2 needs 1, reached is 2, 1 and becomes 1, 2.
  std::sort(reached.begin(), reached.end());
  names.reserve(reached.size());
  for (auto position : reached) names.push_back(m_bundles[position].name);
  return names;
}

std::vector<std::string> BundleManifestData::CycleFrom(const std::vector<std::uint32_t>& roots) const {
  // Iterative depth-first walk: a bundle is unvisited, on the current path, or done. An edge to
  // a bundle on the path closes a cycle; every bundle and edge is looked at once at most.
  enum class Mark : std::uint8_t { Unvisited, OnPath, Done };
  std::vector<Mark> marks(m_bundles.size(), Mark::Unvisited);
  struct Step {
    std::uint32_t bundle;
    std::size_t next;  // the next dependency to follow
  };
  std::vector<Step> path;
  for (const auto root : roots) {
    // An earlier root's walk may have finished this one already; walking it again could find
    // nothing new.
    if (marks[root] != Mark::Unvisited) continue;
    marks[root] = Mark::OnPath;
    path.push_back({root, 0});
    while (!path.empty()) {
      Step& top = path.back();
      const auto& dependencies = m_bundles[top.bundle].dependencies;
      if (top.next == dependencies.size()) {
        // All its dependencies have been followed without closing a cycle, so later edges to it
        // are skipped.
        marks[top.bundle] = Mark::Done;
        path.pop_back();
        continue;
      }
      // Steps past the edge before following it, so the walk resumes at the next dependency. It
      // also has to precede the push_back below, which may move the steps and leave `top`
      // dangling.
      const auto position = dependencies[top.next++];
      if (marks[position] == Mark::OnPath) {
        std::vector<std::string> cycle;
        // Cuts off the lead-in that is not on the cycle: with the path a, b, c and an edge from c
        // to b, the result is b, c, b. The search succeeds because OnPath marks exactly the
        // bundles in path.
        auto start =
            std::find_if(path.begin(), path.end(), [&](const Step& s) { return s.bundle == position; });
        for (; start != path.end(); ++start) cycle.push_back(m_bundles[start->bundle].name);
        cycle.push_back(m_bundles[position].name);
        return cycle;
      }
      if (marks[position] == Mark::Unvisited) {
        marks[position] = Mark::OnPath;
        path.push_back({position, 0});
      }
    }
  }
  return {};
}

// The cycle found may lie further down and need not contain the bundle asked about.
std::vector<std::string> BundleManifestData::FindCycle(std::string_view bundle) const {
  const auto self = PositionOf(bundle);
  if (!self) return {};
  return CycleFrom({*self});
}

// Every bundle serves as a root, so cycles that no single bundle leads to are met too; the shared
// marks keep the whole walk linear.
std::vector<std::string> BundleManifestData::FindAnyCycle() const {
  std::vector<std::uint32_t> all(m_bundles.size());
  for (std::uint32_t i = 0; i < all.size(); ++i) all[i] = i;
  return CycleFrom(all);
}

}  // namespace engine
