// The main manifest: every bundle by name with its direct dependencies, in the packer's order.
//
// Payload layout (little-endian): u32 bundle count, then per bundle: u16 name length, name
// bytes, u32 dependency count, that many u32 positions of other bundles in this list.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class BundleManifestData {
 public:
  // Checks and reads a manifest payload; none (reason in *error) when anything is off.
  static std::optional<BundleManifestData> Parse(std::string_view payload, std::string* error = nullptr);
  std::string Serialize() const;

  // Appends a bundle (or replaces the dependencies of a known one). Dependencies that are not
  // listed yet are appended after it, without dependencies of their own.
  void Set(const std::string& bundle, const std::vector<std::string>& dependencies);

  // Every bundle name, in manifest order.
  std::vector<std::string> GetAllAssetBundles() const;
  // The bundle's own dependencies, as listed.
  std::vector<std::string> GetDirectDependencies(std::string_view bundle) const;
  // Every bundle reachable from the bundle through dependencies (not the bundle itself), each
  // once, in manifest order. Empty for an unknown bundle. Cycles end where they close.
  // Linear in the bundles and dependencies reached.
  std::vector<std::string> GetAllDependencies(std::string_view bundle) const;
  // A dependency cycle reachable from the bundle, as the bundles on it in dependency order
  // (the first one again at the end: a -> b -> a); empty when there is none. Linear.
  std::vector<std::string> FindCycle(std::string_view bundle) const;
  // A dependency cycle anywhere in the manifest, as FindCycle gives it; empty when none.
  std::vector<std::string> FindAnyCycle() const;
  bool Contains(std::string_view bundle) const;

 private:
  struct Bundle {
    std::string name;
    std::vector<std::uint32_t> dependencies;  // positions in m_bundles
  };
  std::optional<std::uint32_t> PositionOf(std::string_view bundle) const;
  std::uint32_t Intern(const std::string& bundle);
  // The first cycle met by a depth-first walk from the roots (see FindCycle).
  std::vector<std::string> CycleFrom(const std::vector<std::uint32_t>& roots) const;

  // Looks names up as string views, without a std::string per look-up.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  std::vector<Bundle> m_bundles;                                                          // manifest order
  std::unordered_map<std::string, std::uint32_t, NameHash, std::equal_to<>> m_positions;  // name -> position
};

}  // namespace engine
