#include "data/TableAssetSource.h"

#include "platform/engine/AtomicFile.h"

std::optional<std::string> FolderTableAssetSource::LoadText(const std::string& path) {
  const std::filesystem::path relative(path);
  if (path.empty() || relative.is_absolute() || relative.has_root_name()) return std::nullopt;
  for (const auto& part : relative)
    if (part == "..") return std::nullopt;
  return engine::ReadWholeFile(m_root / relative);
}
