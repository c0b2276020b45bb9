// Arbitrary bytes as the payload of the main manifest. A parsed manifest serialises to bytes
// that parse to the same manifest; its dependency walks never list a bundle as its own
// dependency, and a cycle they report closes on its first bundle.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/engine/BundleManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto manifest =
      engine::BundleManifestData::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!manifest) return 0;
  const auto bytes = manifest->Serialize();
  auto again = engine::BundleManifestData::Parse(bytes);
  if (!again || again->Serialize() != bytes) std::abort();
  const auto names = manifest->GetAllAssetBundles();
  // Each walk is linear; a few bundles keep one input's cost linear too.
  for (std::size_t i = 0; i < names.size() && i < 16; ++i) {
    for (const auto& dependency : manifest->GetAllDependencies(names[i]))
      if (dependency == names[i]) std::abort();
    const auto cycle = manifest->FindCycle(names[i]);
    if (!cycle.empty() && (cycle.size() < 3 || cycle.front() != cycle.back())) std::abort();
  }
  const auto any = manifest->FindAnyCycle();
  if (!any.empty() && any.front() != any.back()) std::abort();
  return 0;
}
