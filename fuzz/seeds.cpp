// Writes the seed corpus of every fuzz target below fuzz/corpus/<target>/ (checked in; run
// again after a format change):  build/fuzz/fuzz/fuzz_seeds <source folder>
// Seeds are small valid inputs made by the real writers, so each run starts past the checks
// that refuse random bytes.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "TableNames.h"
#include "net/proto/DataHelper.h"
#include "net/proto/response.pb.h"
#include "platform/android/ChatStandIn.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/BundleFile.h"
#include "platform/engine/BundleManifest.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetKind;

// Builds small valid inputs in memory and stores each as one file in the folder of the fuzz target
// that reads it. main sets the corpus folder from the source folder, then runs one writer function
// per target; these hand their bytes to Seed, which ends the program on the first failed write.
// The template and table seeds are copied partly from the project's own content, the others are
// made here. Table and codec seeds carry a leading selector byte that must agree with how their
// targets read it.
fs::path g_corpus;

// A failed write exits with 1 and leaves the seeds already written in place. Nothing here deletes
// old files, so a renamed seed leaves its former file in the corpus.
void Seed(const std::string& target, const std::string& name, const std::string& bytes) {
  const auto path = g_corpus / target / name;
  if (auto why = engine::WriteFileAtomically(path.string(), bytes, engine::FileAccess::Shared)) {
    std::fprintf(stderr, "%s\n", why->c_str());
    std::exit(1);
  }
}

std::string Text(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// The atlas is reached from the view both directly and through the common prefab, so a dependency
// walk meets it twice.
engine::BundleManifestData Manifest() {
  engine::BundleManifestData manifest;
  manifest.Set("prefabs/ui/view.prefab.data", {"image/atlas.png.data", "prefabs/ui/common.prefab.data"});
  manifest.Set("prefabs/ui/common.prefab.data", {"image/atlas.png.data"});
  manifest.Set("image/atlas.png.data", {});
  return manifest;
}

void BundleSeeds() {
  engine::BundleWriter texts;
  // The names have mixed case because the bundle target looks each entry up by its lower-case
  // name.
  texts.Add("Hero.xml", AssetKind::Bytes, "<Root><Data id=\"1\"/></Root>");
  texts.Add("View.prefab", AssetKind::Template, "<Template><GameObject name=\"View\"/></Template>");
  // An entry with no payload, unlike the "empty" seed below, which is a bundle with no entries.
  texts.Add("empty.bytes", AssetKind::Bytes, "");
  Seed("bundle", "assets", texts.Bytes());
  engine::BundleWriter manifest;
  manifest.Add("AssetBundleManifest", AssetKind::Manifest, Manifest().Serialize());
  Seed("bundle", "manifest", manifest.Bytes());
  Seed("bundle", "empty", engine::BundleWriter().Bytes());
}

void ManifestSeeds() {
  Seed("manifest", "tree", Manifest().Serialize());
  // Three bundles depend on each other in a circle. A closed walk such as a, b, c, a has four
  // names and ends on its first, which meets the manifest target's check of at least three.
  engine::BundleManifestData ring;
  ring.Set("a.data", {"b.data"});
  ring.Set("b.data", {"c.data"});
  ring.Set("c.data", {"a.data"});
  Seed("manifest", "ring", ring.Serialize());
}

void TemplateSeeds(const fs::path& source) {
  // These two files are required: value() throws if one cannot be read, whereas TableSeeds passes
  // over such a file.
  for (const char* file : {"Prefabs/UI/UI_Default.prefab", "Prefabs/UI/ViewLingzhu.prefab"})
    Seed("templates", fs::path(file).filename().string(),
         engine::ReadWholeFile(source / "content" / file).value());
  // Covers two top-level objects, an inactive child, and vectors separated by spaces as well as by
  // commas.
  Seed("templates", "scene",
       "<Scene><GameObject name=\"A\" layer=\"3\"><Transform position=\"1 2 3\" rotation=\"0,90,0\"/>"
       "<Component type=\"UILabel\" text=\"x\"/><GameObject name=\"B\" active=\"false\"/></GameObject>"
       "<GameObject name=\"C\"/></Scene>");
}

void TableSeeds(const fs::path& source) {
  const auto& names = FuzzTableNames();
  int written = 0;
  for (std::size_t i = 0; i < names.size() && written < 4; ++i) {
    auto text = engine::ReadWholeFile(source / "content/Table" / (names[i] + ".xml"));
    if (!text || text->size() > 2048) continue;  // small tables only
    // The first byte is the index in FuzzTableNames(), not the TableType value: the third name
    // gets byte 2, then its XML. A change to that list shifts the indices, so these seeds must
    // then be written again.
    Seed("table", names[i], std::string(1, static_cast<char>(i)) + *text);
    ++written;
  }
}

void CodecSeeds() {
  response::LoginResponse reply;
  reply.set_gameuid(1234567890123LL);
  reply.set_x(321);
  reply.set_y(-5);
  reply.mutable_resource()->set_food(5000000);
  reply.mutable_profile()->set_name("Commander");
  for (int i = 0; i < 3; ++i) {
    auto* building = reply.add_buildings();
    building->set_position(i + 1);
    building->set_level(1 + i);
    auto* hero = reply.add_userherolist();
    hero->set_heroid(300 + i);
    hero->set_level(1 + i);
  }
  // All four files hold the same plain body after the form byte; the target does the repeating and
  // compressing itself.
  const std::string body = Text(Network::DataHelper::EncodeRecord(reply).value());
  // The first byte picks the form (see codec.cpp): as it is, compressed, large, large compressed.
  for (char form = 0; form < 4; ++form) Seed("codec", "reply-form-" + std::to_string(form), form + body);
  // Here the body is already compressed and form 0 passes it on untouched, so mutations hit the
  // zlib stream itself rather than its content.
  const auto compressed = Network::DataHelper::Compress(Network::DataHelper::EncodeRecord(reply).value());
  Seed("codec", "zlib-body", std::string(1, '\0') + Text(compressed));
}

// Chat deliveries as the chat plug-in writes them, and records of every field kind.
void JsonSeeds() {
  std::vector<android::ChatStandIn::Line> lines;
  for (int i = 0; i < 3; ++i)
    lines.push_back({std::to_string(880100 + i), "Player " + std::to_string(i),
                     "Line " + std::to_string(i) + ": K:3 X:1 Y:2", i == 1 ? "NW" : "", i});
  Seed("json", "chat-lines", android::ChatStandIn::ToJson(lines, 1, 1700000000));
  // Uses the limits of the integer fields (the lowest int64, the highest uint64, 255 for uint8), a
  // null and 2.0 among the ints, nested kids, and a key "other" that Node does not have.
  Seed("json", "node",
       R"({"i":-5,"big":-9223372036854775808,"ubig":18446744073709551615,"small":255,"kind":1,"f":0.1,)"
       R"("d":-2.5e-3,"b":true,"s":"a\"b\u00e9","leaf":{"id":3,"name":"x"},"maybeLeaf":{"id":4},"maybe":0,)"
       R"("ints":[1,2.0,null],"holes":[1,null],"grid":[[1],[]],"counts":{"a":1},"byName":{"x":{"id":5}},)"
       R"("kids":[{"i":1,"kids":[{"s":"deep"}]}],"other":{"a":[1,{"b":null}]}})");
  // Matches the target's map of Leaf records, with a null in place of one record and the fields of
  // another in reverse order.
  Seed("json", "leaves-by-name", R"({"a":{"id":1},"b":null,"c":{"name":"n","id":2}})");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <source folder>\n", argv[0]);
    return 2;
  }
  const fs::path source = argv[1];
  // Must be set before the first writer runs: with an empty path, Seed would write relative to the
  // current folder.
  g_corpus = source / "fuzz/corpus";
  BundleSeeds();
  ManifestSeeds();
  TemplateSeeds(source);
  TableSeeds(source);
  CodecSeeds();
  JsonSeeds();
  return 0;
}
