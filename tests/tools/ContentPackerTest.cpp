// Runs the built content packer on small content folders.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/BundleFile.h"
#include "platform/engine/BundleManifest.h"
#include "platform/engine/LittleEndian.h"
#include "tests/support/RunTool.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetKind;

// A PNG as far as the packer reads it: signature and IHDR chunk (3 x 2 unless told).
std::string TinyPng(std::uint32_t width = 3, std::uint32_t height = 2) {
  // The lengths are given because the pieces hold zero bytes, at which a plain C string would end.
  std::string png("\x89PNG\r\n\x1a\n", 8);
  png += std::string("\0\0\0\x0dIHDR", 8);
  // PNG numbers are big-endian: a width of 3 is written as 00 00 00 03.
  for (const auto side : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((side >> shift) & 0xFF);
  // Bit depth 8 and colour type 6, then compression, filter and interlace. With the two sizes this
  // makes the 13 bytes the chunk's length announces.
  png += std::string("\x08\x06\0\0\0", 5);
  // Zeros in place of the chunk's checksum; the packing tests below pass with them.
  png += std::string(4, '\0');
  return png;
}

// Runs the packer with the given arguments (paths of test folders only).
testsupport::ToolRun Pack(const std::string& arguments) {
  return testsupport::RunTool("content_packer", arguments);
}

std::string Folders(const testsupport::TempFolder& content, const testsupport::TempFolder& out) {
  return "--content '" + content.String() + "' --out '" + out.String() + "'";
}

// Four files to pack and one in a dot folder to leave out; the prefab depends on the image. The
// tests count on these numbers and names.
void WriteSampleContent(const testsupport::TempFolder& content) {
  content.Write("Table/Hero.xml", "<Root><Data id=\"1\"/></Root>");
  content.Write("Image/Atlas.png", TinyPng());
  content.Write(
      "Prefabs/UI/ViewLogin.prefab",
      "<Template><Dependency asset=\"Image/Atlas.png\"/><GameObject name=\"ViewLogin\"/></Template>");
  content.Write("Sound/Click.ogg", "OggS....");
  content.Write(".hidden/Ignored.xml", "not packed");
}

TEST(ContentPacker, PacksEveryFileUnderItsLowerCasedPathWithTheManifest) {
  testsupport::TempFolder content, out;
  WriteSampleContent(content);
  const auto run = Pack(Folders(content, out));
  ASSERT_EQ(run.status, 0) << run.output;

  struct Expected {
    const char* bundle;
    const char* asset;
    AssetKind kind;
  };
  // A bundle is named by the whole path in lower case plus ".data", while the asset inside keeps
  // its file name in its own case.
  const Expected expected[] = {
      {"table/hero.xml.data", "Hero.xml", AssetKind::Bytes},
      {"image/atlas.png.data", "Atlas.png", AssetKind::Texture},
      {"prefabs/ui/viewlogin.prefab.data", "ViewLogin.prefab", AssetKind::Template},
      {"sound/click.ogg.data", "Click.ogg", AssetKind::AudioClip},
  };
  for (const auto& e : expected) {
    auto file = engine::BundleFile::Read(out.Path() / "BundleAssets" / e.bundle);
    // Stops the test here, as the lines below dereference the file.
    ASSERT_TRUE(file) << e.bundle;
    ASSERT_EQ(file->Entries().size(), 1u);
    EXPECT_EQ(file->Entries()[0].name, e.asset);
    EXPECT_EQ(file->Entries()[0].kind, e.kind);
  }
  auto atlas = engine::BundleFile::Read(out.Path() / "BundleAssets/image/atlas.png.data");
  // The texture's payload starts with width and height as little-endian numbers, unlike the PNG
  // they were read from.
  engine::ByteReader size(atlas->Payload(atlas->Entries()[0]));
  std::uint32_t width = 0, height = 0;
  size.U32(width);
  size.U32(height);
  EXPECT_EQ(width, 3u);
  EXPECT_EQ(height, 2u);

  EXPECT_FALSE(fs::exists(out.Path() / "BundleAssets/.hidden"));
  // The manifest is itself a bundle, named like the folder it lies in.
  auto manifestFile = engine::BundleFile::Read(out.Path() / "BundleAssets/BundleAssets");
  ASSERT_TRUE(manifestFile);
  const auto* entry = manifestFile->Find("AssetBundleManifest");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->kind, AssetKind::Manifest);
  auto manifest = engine::BundleManifestData::Parse(manifestFile->Payload(*entry));
  ASSERT_TRUE(manifest);
  // Neither the manifest's own bundle nor the hidden file is counted.
  EXPECT_EQ(manifest->GetAllAssetBundles().size(), 4u);
  // The prefab names a content path; the manifest answers with bundle names.
  EXPECT_EQ(manifest->GetAllDependencies("prefabs/ui/viewlogin.prefab.data"),
            std::vector<std::string>{"image/atlas.png.data"});
}

TEST(ContentPacker, RewritesOnlyTheBundlesWhoseContentChanged) {
  testsupport::TempFolder content, out;
  WriteSampleContent(content);
  ASSERT_EQ(Pack(Folders(content, out)).status, 0);
  // Mark every output with an old time; a rewritten file gets a new one.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
  // A whole year back, so that a rewrite shows however coarse the file system's times are.
  for (const auto& entry : fs::recursive_directory_iterator(out.Path()))
    if (entry.is_regular_file()) fs::last_write_time(entry.path(), old);

  // The new text is as long as the old one, so comparing sizes alone would miss the change.
  content.Write("Table/Hero.xml", "<Root><Data id=\"2\"/></Root>");
  const auto run = Pack(Folders(content, out) + " --verbose");
  ASSERT_EQ(run.status, 0) << run.output;
  // Compared whole: a second line would mean another bundle, or the manifest, was written as well.
  EXPECT_EQ(run.output, "wrote table/hero.xml.data\n");
  for (const auto& entry : fs::recursive_directory_iterator(out.Path())) {
    if (!entry.is_regular_file()) continue;
    // Checked both ways: the changed bundle must have a new time and every other file must still
    // have the old one.
    const bool changed = entry.path().filename() == "hero.xml.data";
    EXPECT_EQ(fs::last_write_time(entry.path()) != old, changed) << entry.path();
  }
  // One file at a time (the build step) behaves the same way.
  EXPECT_EQ(Pack(Folders(content, out) + " --asset Table/Hero.xml --verbose").output, "");
  // The manifest holds names and dependencies, which the edit of the table left as they were, so
  // there is nothing to write.
  EXPECT_EQ(Pack(Folders(content, out) + " --manifest --verbose").output, "");
}

TEST(ContentPacker, BrokenContentFailsWithTheFileNameAndLine) {
  // The expected text is a part of the output, with the line where the packer must place the
  // error.
  struct Case {
    const char* file;
    std::string bytes;
    const char* expected;
  };
  const Case cases[] = {
      {"Table/Broken.xml", "<Root>\n  <Data id=\"1\">\n</Root>\n",
       "Table/Broken.xml:3: error: Start-end tags mismatch"},
      {"Prefabs/UI/Bad.prefab", "<Template>\n<GameObject name='a'>\n<Thing/>\n</GameObject></Template>",
       "Prefabs/UI/Bad.prefab:3: error: unknown element <Thing>"},
      {"Scenes/Main.scene", "<Template><GameObject name='a'/></Template>",
       "Scenes/Main.scene:1: error: a .scene file needs a <Scene> root"},
      {"Prefabs/UI/Anim/Open.anim", "<Clip/>",
       "Open.anim:1: error: the root element must be <AnimationClip>"},
      {"Image/Fake.png", "GIF89a", "Image/Fake.png: error: not a PNG image"},
      {"Prefabs/UI/Needs.prefab",
       "<Template>\n<Dependency asset='Image/Missing.png'/>\n<GameObject name='a'/></Template>",
       "Prefabs/UI/Needs.prefab:2: error: dependency \"Image/Missing.png\" is not a content file"},
      {"Prefabs/UI/Layer.prefab",
       "<Template>\n<GameObject name='a' layer='5'>\n<GameObject name='b' "
       "layer='99'/></GameObject></Template>",
       "Prefabs/UI/Layer.prefab:3: error: GameObject \"b\" has layer 99, outside 0 to 31"},
      {"Prefabs/UI/Minus.prefab", "<Template><GameObject name='a' layer='-1'/></Template>",
       "Prefabs/UI/Minus.prefab:1: error: GameObject \"a\" has layer -1, outside 0 to 31"},
      {"Image/Wide.png", TinyPng(0x7FFFFFFF, 2),
       "Image/Wide.png: error: PNG size 2147483647 x 2 exceeds 65536 pixels a side"},
      {"Image/Tall.png", TinyPng(4, 65537),
       "Image/Tall.png: error: PNG size 4 x 65537 exceeds 65536 pixels a side"},
  };
  // New folders for each case, so that one broken file cannot cause the failure expected of
  // another.
  for (const auto& c : cases) {
    testsupport::TempFolder content, out;
    content.Write("Table/Good.xml", "<Root/>");
    content.Write(c.file, c.bytes);
    const auto run = Pack(Folders(content, out));
    // Broken content ends with 1, a wrong command line with 2 (see the last test).
    EXPECT_EQ(run.status, 1) << c.file;
    EXPECT_NE(run.output.find(c.expected), std::string::npos) << c.file << ": " << run.output;
  }
}

// A leads into the cycle but is not part of it: A needs B, B needs C and C needs B. The message
// must therefore begin at B and leave A out.
TEST(ContentPacker, AManifestWhoseDependenciesFormACycleIsRefused) {
  testsupport::TempFolder content, out;
  content.Write("Prefabs/A.prefab",
                "<Template><Dependency asset='Prefabs/B.prefab'/><GameObject name='a'/></Template>");
  content.Write("Prefabs/B.prefab",
                "<Template><Dependency asset='Prefabs/C.prefab'/><GameObject name='b'/></Template>");
  content.Write("Prefabs/C.prefab",
                "<Template><Dependency asset='Prefabs/B.prefab'/><GameObject name='c'/></Template>");
  const auto run = Pack(Folders(content, out) + " --manifest");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("Prefabs/B.prefab: error: dependencies form a cycle: Prefabs/B.prefab -> "
                            "Prefabs/C.prefab -> Prefabs/B.prefab"),
            std::string::npos)
      << run.output;
  // A refused manifest must not leave a file behind that a later step could take for a good one.
  EXPECT_FALSE(fs::exists(out.Path() / "BundleAssets/BundleAssets"));
}

TEST(ContentPacker, TheLargestImageAndLayerTheRuntimeTakesPack) {
  testsupport::TempFolder content, out;
  // The other side of the limits tested above: 65536 pixels a side and layer 31 pass, where 65537
  // and 99 fail. Only the header claims this size; the file holds no pixels.
  content.Write("Image/Edge.png", TinyPng(65536, 65536));
  content.Write("Prefabs/Top.prefab", "<Template><GameObject name='a' layer='31'/></Template>");
  const auto run = Pack(Folders(content, out));
  EXPECT_EQ(run.status, 0) << run.output;
}

TEST(ContentPacker, BadArgumentsPrintUsage) {
  // The option stands without its value.
  const auto run = Pack("--content");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("usage:"), std::string::npos);
}

}  // namespace
