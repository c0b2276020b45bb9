/*
 * Packing runs from content files to bundle files. The extension picks an asset kind, Payload
 * reads and checks the bytes for that kind, a bundle writer wraps them, and WriteIfChanged stores
 * the result. The manifest is built separately by reading templates and scenes again for their
 * declared dependencies, so it relies on the content folder and not on bundles already written.
 * Failures are appended to the caller's error list and signalled by an empty optional, which lets
 * one run report several broken files. Packer holds only its two folder paths, so no state passes
 * between calls.
 */
#include "Packer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <pugixml.hpp>
#include <span>

#include "platform/engine/Assets.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/BigEndian.h"
#include "platform/engine/BundleManifest.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LittleEndian.h"
#include "platform/engine/TemplateData.h"

namespace packer {

namespace {

// Returns the last extension in lower case with its dot, so "ui/Icon.PNG" gives ".png". A dot
// before the last slash belongs to a folder: "v1.2/readme" has no extension and gives an empty
// string.
std::string Extension(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return engine::AsciiLower(path.substr(dot));
}

// A ".xml" file has the kind Bytes, so the extension is tested too; otherwise such a file would be
// packed without being parsed.
bool IsXmlKind(engine::AssetKind kind, const std::string& extension) {
  return kind == engine::AssetKind::AnimationClip || kind == engine::AssetKind::Config || extension == ".xml";
}

// Width and height from a PNG's IHDR chunk.
std::optional<std::pair<std::uint32_t, std::uint32_t>> PngSize(const std::string& bytes) {
  // The 24 bytes needed are the 8-byte signature, the chunk's 4-byte length and 4-byte type, then
  // width at offset 16 and height at offset 20, both big-endian.
  static const char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
  if (bytes.size() < 24 || bytes.compare(0, 8, kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return std::nullopt;
  return std::make_pair(engine::GetBigEndian(bytes, 16, 4), engine::GetBigEndian(bytes, 20, 4));
}

// The first object of the tree (depth first) whose layer lies outside what the runtime takes.
const engine::TemplateNode* BadLayer(std::span<const engine::TemplateNode> nodes) {
  // A parent is tested before its children, so the topmost offender on a branch is reported. The
  // returned pointer refers into the caller's tree and is valid only as long as that tree.
  for (const auto& node : nodes) {
    if (node.layer < 0 || node.layer > engine::GameObject::kMaxLayer) return &node;
    if (const auto* bad = BadLayer(node.children)) return bad;
  }
  return nullptr;
}

}  // namespace

std::string PackError::Text(const std::string& root) const {
  const std::string path = root.empty() ? file : (std::filesystem::path(root) / file).generic_string();
  if (line > 0) return fmt::format("{}:{}: error: {}", path, line, message);
  return fmt::format("{}: error: {}", path, message);
}

engine::AssetKind KindOfPath(const std::string& relativePath) {
  const auto extension = Extension(relativePath);
  if (extension == ".prefab") return engine::AssetKind::Template;
  if (extension == ".scene") return engine::AssetKind::Scene;
  if (extension == ".png" || extension == ".jpg") return engine::AssetKind::Texture;
  if (extension == ".ogg" || extension == ".wav" || extension == ".mp3") return engine::AssetKind::AudioClip;
  if (extension == ".anim") return engine::AssetKind::AnimationClip;
  if (extension == ".asset") return engine::AssetKind::Config;
  // Other extensions, ".xml" among them, and files without one are packed as plain bytes.
  return engine::AssetKind::Bytes;
}

std::string BundleNameOf(const std::string& relativePath) {
  return engine::AsciiLower(relativePath) + ".data";
}

Packer::Packer(std::filesystem::path content, std::filesystem::path packaged)
    : m_content(std::move(content)), m_packaged(std::move(packaged)) {}

std::vector<std::string> Packer::ContentFiles() const {
  std::vector<std::string> files;
  std::error_code ec;
  // The error_code overloads are used for opening and advancing, so a folder that cannot be listed
  // ends the walk instead of throwing.
  for (auto it = std::filesystem::recursive_directory_iterator(m_content, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    const auto name = it->path().filename().string();
    if (!name.empty() && name[0] == '.') {
      // Skipping the entry alone would still descend into a hidden folder, so recursion is
      // switched off for it as well.
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file()) continue;
    files.push_back(std::filesystem::relative(it->path(), m_content).generic_string());
  }
  // Directory iteration order is unspecified; sorting makes packing order and error order the same
  // on every run.
  std::sort(files.begin(), files.end());
  return files;
}

// Templates, scenes and XML are parsed only as a check: the payload is the file's original text,
// not a re-serialized tree. Textures are the one kind whose payload differs from the file, because
// a size header goes in front.
std::optional<std::string> Packer::Payload(const std::string& relativePath, engine::AssetKind kind,
                                           std::vector<PackError>& errors) const {
  auto bytes = engine::ReadWholeFile(m_content / relativePath);
  if (!bytes) {
    errors.push_back({relativePath, 0, "cannot read the file"});
    return std::nullopt;
  }
  const auto extension = Extension(relativePath);
  if (kind == engine::AssetKind::Template || kind == engine::AssetKind::Scene) {
    engine::TemplateError error;
    auto document = engine::ParseTemplateDocument(*bytes, &error);
    if (!document) {
      errors.push_back({relativePath, error.line, error.message});
      return std::nullopt;
    }
    // The extension and the root element must agree, in both directions: a ".prefab" holding a
    // scene is refused just like a ".scene" holding a template.
    if (document->isScene != (kind == engine::AssetKind::Scene)) {
      errors.push_back({relativePath, 1,
                        kind == engine::AssetKind::Scene ? "a .scene file needs a <Scene> root"
                                                         : "a .prefab file needs a <Template> root"});
      return std::nullopt;
    }
    // The node keeps its byte offset in the source, which is turned into a line number here for
    // the report.
    if (const auto* bad = BadLayer(document->roots)) {
      errors.push_back({relativePath, engine::LineOfOffset(*bytes, bad->offset),
                        fmt::format("GameObject \"{}\" has layer {}, outside 0 to {}", bad->name, bad->layer,
                                    engine::GameObject::kMaxLayer)});
      return std::nullopt;
    }
  } else if (IsXmlKind(kind, extension)) {
    pugi::xml_document document;
    const auto result = document.load_buffer(bytes->data(), bytes->size());
    if (!result) {
      errors.push_back({relativePath, engine::LineOfOffset(*bytes, static_cast<std::size_t>(result.offset)),
                        result.description()});
      return std::nullopt;
    }
    // A null root means the file only has to be well-formed, as for ".xml"; clips and configs must
    // also have the named root element.
    const char* root = kind == engine::AssetKind::AnimationClip ? "AnimationClip"
                       : kind == engine::AssetKind::Config      ? "Config"
                                                                : nullptr;
    if (root && std::string_view(document.document_element().name()) != root) {
      errors.push_back({relativePath, 1, fmt::format("the root element must be <{}>", root)});
      return std::nullopt;
    }
  } else if (kind == engine::AssetKind::Texture) {
    // Only PNG sizes are read. A ".jpg" keeps 0 x 0 in its header.
    std::uint32_t width = 0, height = 0;
    if (extension == ".png") {
      auto size = PngSize(*bytes);
      if (!size) {
        errors.push_back({relativePath, 0, "not a PNG image"});
        return std::nullopt;
      }
      std::tie(width, height) = *size;
      if (width > engine::Texture2D::kMaxSide || height > engine::Texture2D::kMaxSide) {
        errors.push_back({relativePath, 0,
                          fmt::format("PNG size {} x {} exceeds {} pixels a side", width, height,
                                      engine::Texture2D::kMaxSide)});
        return std::nullopt;
      }
    }
    // The header is 8 bytes, width then height, little-endian. A 640 x 480 PNG starts with 80 02
    // 00 00 E0 01 00 00, followed by the untouched image file.
    std::string payload;
    engine::PutLittleEndian(payload, width, 4);
    engine::PutLittleEndian(payload, height, 4);
    return payload + *bytes;
  }
  return bytes;
}

// There are three outcomes: false when the file already holds these bytes, true when it was
// written, and none when writing failed and an error was added. Callers must test the optional
// itself before its value.
std::optional<bool> Packer::WriteIfChanged(const std::filesystem::path& path, const std::string& bytes,
                                           const std::string& relativePath,
                                           std::vector<PackError>& errors) const {
  // A bundle that is missing or cannot be read counts as changed and goes on to the write.
  if (auto existing = engine::ReadWholeFile(path); existing && *existing == bytes) return false;
  if (auto why = engine::WriteFileAtomically(path.string(), bytes, engine::FileAccess::Shared)) {
    errors.push_back({relativePath, 0, std::move(*why)});
    return std::nullopt;
  }
  return true;
}

std::optional<bool> Packer::PackAsset(const std::string& relativePath, std::vector<PackError>& errors) const {
  const auto kind = KindOfPath(relativePath);
  auto payload = Payload(relativePath, kind, errors);
  if (!payload) return std::nullopt;
  // The asset inside the bundle keeps the case of its file name, while the bundle path is
  // lower-cased: "UI/Main.prefab" becomes the asset "Main.prefab" in "ui/main.prefab.data".
  const auto slash = relativePath.find_last_of('/');
  const auto fileName = slash == std::string::npos ? relativePath : relativePath.substr(slash + 1);
  engine::BundleWriter writer;
  writer.Add(fileName, kind, std::move(*payload));
  return WriteIfChanged(BundleFolder() / BundleNameOf(relativePath), writer.Bytes(), relativePath, errors);
}

std::vector<std::string> Packer::Dependencies(const std::string& relativePath,
                                              const std::vector<std::string>& all,
                                              std::vector<PackError>& errors) const {
  std::vector<std::string> names;
  auto bytes = engine::ReadWholeFile(m_content / relativePath);
  if (!bytes) return names;
  pugi::xml_document document;
  if (!document.load_buffer(bytes->data(), bytes->size())) return names;  // reported by PackAsset
  // Only direct children of the root element are read; a Dependency element nested deeper is not
  // seen.
  for (const auto& dependency : document.document_element().children("Dependency")) {
    const std::string asset = dependency.attribute("asset").value();
    // Matching ignores case, and the bundle name is then built from the file found in the list,
    // not from the text in the attribute.
    const auto known = std::find_if(all.begin(), all.end(), [&](const std::string& file) {
      return engine::EqualsIgnoreCase(file, asset);
    });
    const int line = engine::LineOfOffset(*bytes, static_cast<std::size_t>(dependency.offset_debug()));
    if (known == all.end()) {
      errors.push_back({relativePath, line, fmt::format("dependency \"{}\" is not a content file", asset)});
    } else if (engine::EqualsIgnoreCase(*known, relativePath)) {
      errors.push_back({relativePath, line, "a file cannot depend on itself"});
    } else {
      names.push_back(BundleNameOf(*known));
    }
  }
  return names;
}

std::optional<bool> Packer::PackManifest(std::vector<PackError>& errors) const {
  const auto files = ContentFiles();
  engine::BundleManifestData manifest;
  // PackAll passes a list that may already hold asset errors. Comparing with the count at entry
  // means only errors found while collecting dependencies stop the manifest.
  const auto before = errors.size();
  for (const auto& file : files) {
    const auto kind = KindOfPath(file);
    // Other kinds are still entered, with an empty dependency list, so the manifest names every
    // bundle.
    const bool declares = kind == engine::AssetKind::Template || kind == engine::AssetKind::Scene;
    manifest.Set(BundleNameOf(file),
                 declares ? Dependencies(file, files, errors) : std::vector<std::string>{});
  }
  if (errors.size() != before) return std::nullopt;
  // The runtime would load such a ring once and warn; the content is wrong, so it stops here.
  if (const auto cycle = manifest.FindAnyCycle(); !cycle.empty()) {
    // The cycle comes back as bundle names, which are mapped to content paths so that the message
    // shows files the author can open. The dereference relies on every manifest name having been
    // made from an entry of files.
    std::vector<std::string> cycleFiles;
    for (const auto& bundle : cycle)
      cycleFiles.push_back(*std::find_if(
          files.begin(), files.end(), [&](const std::string& file) { return BundleNameOf(file) == bundle; }));
    errors.push_back(
        {cycleFiles.front(), 0, fmt::format("dependencies form a cycle: {}", fmt::join(cycleFiles, " -> "))});
    return std::nullopt;
  }
  engine::BundleWriter writer;
  writer.Add("AssetBundleManifest", engine::AssetKind::Manifest, manifest.Serialize());
  return WriteIfChanged(BundleFolder() / "BundleAssets", writer.Bytes(), "BundleAssets", errors);
}

bool Packer::PackAll(std::vector<PackError>& errors, std::vector<std::string>* written) const {
  bool ok = true;
  // A failed file does not end the loop. The remaining files and the manifest are still attempted,
  // and the result is false if any step failed.
  for (const auto& file : ContentFiles()) {
    auto wrote = PackAsset(file, errors);
    if (!wrote) ok = false;
    if (wrote && *wrote && written) written->push_back(BundleNameOf(file));
  }
  auto wrote = PackManifest(errors);
  if (!wrote) ok = false;
  if (wrote && *wrote && written) written->push_back("BundleAssets");
  return ok;
}

}  // namespace packer
