/*
 * Builds bundles and manifests in memory, damages chosen bytes and checks both that parsing
 * refuses them and which error it gives. SampleBundle and SampleManifest supply valid bytes; PutAt
 * overwrites one field, and Reseal then renews the checksum so that a damaged index reaches the
 * check meant for it. The byte positions used depend on the order in which the samples add their
 * items. The Read tests put such bytes on disk to cover sizes that parsing from memory does not.
 * The manifest tests also cover the order of dependencies and the search for cycles.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <functional>

#include "platform/engine/BundleFile.h"
#include "platform/engine/BundleManifest.h"
#include "platform/engine/LittleEndian.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::AssetKind;
using engine::BundleFile;
using engine::BundleManifestData;
using engine::BundleWriter;

// The damage cases compute positions from the first entry, so hero.xml has to stay first. The last
// asset is empty, which leaves the closing bracket of the template as the last byte of the file.
std::string SampleBundle() {
  BundleWriter writer;
  writer.Add("hero.xml", AssetKind::Bytes, "<Root><Data id=\"1\"/></Root>");
  writer.Add("viewlogin.prefab", AssetKind::Template, "<Template/>");
  writer.Add("empty.bytes", AssetKind::Bytes, "");
  return writer.Bytes();
}

// Recomputes the header checksum after a test changed the bytes behind it.
void Reseal(std::string& bytes) {
  // The checksum covers what follows the 24-byte header, not the header itself. It is stored in
  // the header's last four bytes, from 20 to 23.
  const auto* rest = reinterpret_cast<const Bytef*>(bytes.data() + BundleFile::kHeaderSize);
  const auto crc = crc32(0L, rest, static_cast<uInt>(bytes.size() - BundleFile::kHeaderSize));
  std::string sealed;
  engine::PutLittleEndian(sealed, crc, 4);
  bytes.replace(20, 4, sealed);
}

// Overwrites a little-endian field in place, so the positions of later fields still hold. The
// whole field must lie inside the string: near the end, replace would take fewer bytes than it
// puts in and lengthen it.
void PutAt(std::string& bytes, std::size_t at, std::uint64_t value, int width) {
  std::string piece;
  engine::PutLittleEndian(piece, value, width);
  bytes.replace(at, static_cast<std::size_t>(width), piece);
}

TEST(BundleFile, RoundTripKeepsKindsPayloadsAndFindsNamesInAnyCase) {
  auto file = BundleFile::Parse(SampleBundle());
  ASSERT_TRUE(file);
  ASSERT_EQ(file->Entries().size(), 3u);
  const auto* hero = file->Find("Hero.XML");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->kind, AssetKind::Bytes);
  EXPECT_EQ(file->Payload(*hero), "<Root><Data id=\"1\"/></Root>");
  const auto* view = file->Find("viewlogin.prefab");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->kind, AssetKind::Template);
  EXPECT_EQ(file->Payload(*view), "<Template/>");
  EXPECT_EQ(file->Payload(*file->Find("empty.bytes")), "");
  EXPECT_EQ(file->Find("viewlogin"), nullptr);
}

TEST(BundleFile, WriterReplacesAnAssetOfTheSameName) {
  BundleWriter writer;
  writer.Add("a.txt", AssetKind::Bytes, "first");
  writer.Add("A.TXT", AssetKind::Bytes, "second");
  auto file = BundleFile::Parse(writer.Bytes());
  ASSERT_TRUE(file);
  ASSERT_EQ(file->Entries().size(), 1u);
  EXPECT_EQ(file->Payload(file->Entries()[0]), "second");
}

TEST(BundleFile, EveryTruncationFailsCleanly) {
  const std::string bytes = SampleBundle();
  // Stops one byte short of the full length, which is the only valid one. The error string is new
  // in each pass, so an earlier message cannot satisfy the check.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    std::string error;
    EXPECT_FALSE(BundleFile::Parse(bytes.substr(0, length), &error)) << "length " << length;
    EXPECT_FALSE(error.empty());
  }
}

TEST(BundleFile, HostileHeadersAndIndexesAreRefused) {
  // Index of the sample: the first entry starts right after the 24-byte header.
  constexpr std::size_t kIndex = BundleFile::kHeaderSize;
  // An entry is a kind byte, a zero byte, a 2-byte name length, the name, then an 8-byte offset
  // and an 8-byte size. For hero.xml the offset is therefore at 24 + 4 + 8 = 36 and the size at
  // 44.
  const std::size_t firstOffset = kIndex + 4 + std::string("hero.xml").size();
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
    const char* expected;
  };
  // Damage to the index is resealed, or the checksum would refuse it before the intended check.
  // Changes to header fields need no resealing because the checksum does not cover them, and the
  // flipped payload byte is left unsealed on purpose.
  const Case cases[] = {
      {"bad magic", [](std::string& b) { b[0] = 'X'; }, "magic"},
      {"future version", [](std::string& b) { PutAt(b, 8, 2, 4); }, "version"},
      {"flipped payload byte", [](std::string& b) { b.back() ^= 0x40; }, "checksum"},
      {"count beyond the index", [](std::string& b) { PutAt(b, 12, 1000000, 4); }, "cannot fit"},
      {"index beyond the file", [](std::string& b) { PutAt(b, 16, 0x7FFFFFFF, 4); }, "past the end"},
      {"unknown kind",
       [](std::string& b) {
         b[kIndex] = 99;
         Reseal(b);
       },
       "unknown kind"},
      {"empty name",
       [](std::string& b) {
         // Skips the kind byte and the zero byte to reach the name length.
         PutAt(b, kIndex + 2, 0, 2);
         Reseal(b);
       },
       "name of 0 bytes"},
      {"offset past the payloads",
       [&](std::string& b) {
         PutAt(b, firstOffset, 1u << 20, 8);
         Reseal(b);
       },
       "past the end"},
      {"size wrapping around",
       [&](std::string& b) {
         PutAt(b, firstOffset, 1, 8);
         // Offset 1 plus size 2^64 - 1 wraps to 0, so a check that simply adds the two would find
         // the asset inside the file.
         PutAt(b, firstOffset + 8, ~std::uint64_t{0}, 8);
         Reseal(b);
       },
       "past the end"},
      {"bytes after the last asset",
       [](std::string& b) {
         b += "xyz";
         Reseal(b);
       },
       "3 bytes after the last asset"},
  };
  for (const auto& c : cases) {
    std::string bytes = SampleBundle();
    c.damage(bytes);
    std::string error;
    EXPECT_FALSE(BundleFile::Parse(bytes, &error)) << c.what;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
  }

  // The writer replaces an asset of the same name, so it cannot produce a duplicate; one is
  // patched into the finished bytes. The new name has the same 8 bytes, which keeps the lengths in
  // the index true, and differs from the first only in case, which must still count as a
  // duplicate.
  BundleWriter writer;
  writer.Add("aaaa.txt", AssetKind::Bytes, "1");
  writer.Add("bbbb.txt", AssetKind::Bytes, "2");
  std::string twice = writer.Bytes();
  twice.replace(twice.find("bbbb.txt"), 8, "AAAA.TXT");
  Reseal(twice);
  std::string error;
  EXPECT_FALSE(BundleFile::Parse(twice, &error));
  EXPECT_NE(error.find("twice"), std::string::npos) << error;
}

TEST(BundleFile, ReadOfAMissingFileFails) {
  std::string error;
  EXPECT_FALSE(BundleFile::Read("/nonexistent/folder/x.data", &error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}

// Sparse 3 GiB files: one whose small header and index describe a few bytes, and one whose
// index honestly covers it all. Both are refused from their first bytes (read whole they would
// take 3 GiB of memory) and a whole file still reads.
TEST(BundleFile, ReadComparesTheSizeWithTheHeaderBeforeReadingTheRest) {
  testsupport::TempFolder folder;
  // The operand is made 64 bits wide before the shift, as 3 << 30 does not fit a 32-bit int.
  const std::uint64_t big = std::uint64_t{3} << 30;
  // Writes the real bytes, then extends the file to 3 GiB; the added part reads as zeros and,
  // where the file system supports it, takes no disk space.
  auto sparse = [&](const std::string& name, const std::string& head) {
    folder.Write(name, head);
    std::filesystem::resize_file(folder.Path() / name, big);
    return folder.Path() / name;
  };
  BundleWriter small;
  small.Add("text.xml", AssetKind::Bytes, "<Root/>");
  std::string error;
  EXPECT_FALSE(BundleFile::Read(sparse("small.data", small.Bytes()), &error));
  EXPECT_NE(error.find(" bytes after the last asset"), std::string::npos) << error;

  std::string honest = small.Bytes();
  // The size field is at 24 + 4 + 8 for the name + 8 for the offset = 44. What comes before the
  // payload is honest.size() - 7 bytes, as the payload has 7, so this size makes the asset end
  // exactly at 3 GiB. The checksum is left stale: the refusal has to come from the size, before
  // any checksum over the whole file.
  PutAt(honest, BundleFile::kHeaderSize + 4 + 8 + 8, big - honest.size() + 7, 8);  // the asset's size
  EXPECT_FALSE(BundleFile::Read(sparse("honest.data", honest), &error));
  EXPECT_NE(error.find("more than a bundle may hold"), std::string::npos) << error;

  folder.Write("whole.data", small.Bytes());
  auto file = BundleFile::Read(folder.Path() / "whole.data", &error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ(file->Payload(*file->Find("TEXT.XML")), "<Root/>");
}

// A file larger than the read's first piece reads whole, whether its assets or its index run
// past that piece, and a byte damaged past it still fails the checksum.
TEST(BundleFile, ReadTakesFilesPastItsFirstPiece) {
  testsupport::TempFolder folder;
  BundleWriter bigAsset;
  bigAsset.Add("big.bytes", AssetKind::Bytes, std::string(3 * BundleFile::kFirstRead, 'b'));
  bigAsset.Add("small.bytes", AssetKind::Bytes, "s");
  BundleWriter bigIndex;
  // Each entry takes at least 4 + 61 + 16 = 81 bytes, so the index alone is over 160,000 bytes
  // while its payloads are a few digits each.
  for (int i = 0; i < 2000; ++i)
    bigIndex.Add(std::string(60, 'n') + std::to_string(i), AssetKind::Bytes, std::to_string(i));
  for (const auto* writer : {&bigAsset, &bigIndex}) {
    std::string bytes = writer->Bytes();
    ASSERT_GT(bytes.size(), BundleFile::kFirstRead);
    folder.Write("whole.data", bytes);
    std::string error;
    auto file = BundleFile::Read(folder.Path() / "whole.data", &error);
    ASSERT_TRUE(file) << error;
    // Parsing the same bytes from memory gives the reference for what Read must return.
    auto parsed = BundleFile::Parse(bytes);
    ASSERT_TRUE(parsed);
    ASSERT_EQ(file->Entries().size(), parsed->Entries().size());
    for (const auto& entry : parsed->Entries())
      EXPECT_EQ(file->Payload(*file->Find(entry.name)), parsed->Payload(entry)) << entry.name;

    // Flipping a bit keeps the length and the index as they were, so only the checksum can notice.
    bytes[bytes.size() - 1] ^= 1;
    folder.Write("damaged.data", bytes);
    EXPECT_FALSE(BundleFile::Read(folder.Path() / "damaged.data", &error));
    EXPECT_NE(error.find("checksum mismatch"), std::string::npos) << error;
  }
}

// 30,000 entries whose names share a 200-byte prefix: the duplicate check looks each name up
// once (it compared every pair before), and a duplicate at the end is still found.
TEST(BundleFile, ManyEntriesWithSharedPrefixesParseAndTheLastDuplicateIsFound) {
  constexpr int kEntries = 30000;
  const std::string prefix(200, 'n');
  std::string bytes;
  {
    std::string index;
    for (int i = 0; i < kEntries; ++i) {
      const std::string name = prefix + std::to_string(i);
      index += static_cast<char>(AssetKind::Bytes);
      index += '\0';
      engine::PutLittleEndian(index, name.size(), 2);
      index += name;
      // Offset and size are both 0 in every entry, so no payload follows and the file ends with
      // its index.
      engine::PutLittleEndian(index, 0, 8);
      engine::PutLittleEndian(index, 0, 8);
    }
    // The header by hand: 8 bytes of magic, then version, entry count, index size and checksum of
    // 4 bytes each, 24 in all. The checksum starts as 0 and is filled in by Reseal, which has to
    // wait until the index is appended.
    bytes = "VHBUNDLE";
    engine::PutLittleEndian(bytes, BundleFile::kVersion, 4);
    engine::PutLittleEndian(bytes, kEntries, 4);
    engine::PutLittleEndian(bytes, index.size(), 4);
    engine::PutLittleEndian(bytes, 0, 4);
    bytes += index;
    Reseal(bytes);
  }
  auto file = BundleFile::Parse(bytes);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Entries().size(), static_cast<std::size_t>(kEntries));
  EXPECT_NE(file->Find(prefix + "29999"), nullptr);

  const auto last = bytes.rfind(prefix + "29999");
  bytes.replace(last + prefix.size(), 5, "12345");  // the same length, the name of entry 12345
  Reseal(bytes);
  std::string error;
  EXPECT_FALSE(BundleFile::Parse(bytes, &error));
  EXPECT_NE(error.find("appears twice"), std::string::npos) << error;
}

// ---------------------------------------------------------------------------------------------

BundleManifestData SampleManifest() {
  // d needs a, a needs b and c, and b needs c, so c is reached by two paths; lone stands apart.
  // a.data is set first and is record 0 in the serialized form, which the damage cases below count
  // on.
  BundleManifestData manifest;
  manifest.Set("a.data", {"b.data", "c.data"});
  manifest.Set("b.data", {"c.data"});
  manifest.Set("c.data", {});
  manifest.Set("d.data", {"a.data"});
  manifest.Set("lone.data", {});
  return manifest;
}

TEST(BundleManifest, AllDependenciesAreTransitiveOnceEachInManifestOrder) {
  const auto manifest = SampleManifest();
  struct Case {
    const char* bundle;
    std::vector<std::string> all;
  };
  // For d.data, c.data comes up both through a.data and through b.data but is listed once. A
  // bundle the manifest does not know gives an empty list, not a failure.
  const Case cases[] = {
      {"a.data", {"b.data", "c.data"}},
      {"b.data", {"c.data"}},
      {"d.data", {"a.data", "b.data", "c.data"}},
      {"lone.data", {}},
      {"unknown.data", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(manifest.GetAllDependencies(c.bundle), c.all) << c.bundle;
  EXPECT_EQ(manifest.GetDirectDependencies("d.data"), std::vector<std::string>{"a.data"});
}

TEST(BundleManifest, CyclesEndWithoutListingTheBundleItself) {
  BundleManifestData manifest;
  manifest.Set("x.data", {"y.data"});
  manifest.Set("y.data", {"z.data"});
  manifest.Set("z.data", {"x.data"});
  // The walk goes from x to y to z and back to x, where it must stop and leave x out.
  EXPECT_EQ(manifest.GetAllDependencies("x.data"), (std::vector<std::string>{"y.data", "z.data"}));
}

TEST(BundleManifest, FindCycleNamesTheBundlesOnTheCycleReachedFromABundle) {
  BundleManifestData manifest = SampleManifest();  // no cycle
  EXPECT_TRUE(manifest.FindAnyCycle().empty());
  EXPECT_TRUE(manifest.FindCycle("d.data").empty());
  manifest.Set("entry.data", {"x.data"});
  // The first dependency is a dead end, which the search has to leave again without naming it.
  manifest.Set("x.data", {"lone.data", "y.data"});
  manifest.Set("y.data", {"z.data"});
  manifest.Set("z.data", {"x.data"});
  // The first bundle is repeated at the end to close the ring. entry.data leads into the ring but
  // is not on it, so it is not named; a search from y.data gives the same ring starting at y.
  const std::vector<std::string> ring{"x.data", "y.data", "z.data", "x.data"};
  EXPECT_EQ(manifest.FindCycle("entry.data"), ring);
  EXPECT_EQ(manifest.FindCycle("y.data"), (std::vector<std::string>{"y.data", "z.data", "x.data", "y.data"}));
  // The manifest now holds a ring, but none that a.data can reach.
  EXPECT_TRUE(manifest.FindCycle("a.data").empty());
  EXPECT_EQ(manifest.FindAnyCycle(), ring);
}

TEST(BundleManifest, SerializedFormParsesBackAndDamagedFormsFail) {
  const auto manifest = SampleManifest();
  const std::string bytes = manifest.Serialize();
  auto parsed = BundleManifestData::Parse(bytes);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->GetAllAssetBundles(), manifest.GetAllAssetBundles());
  EXPECT_EQ(parsed->GetAllDependencies("d.data"), manifest.GetAllDependencies("d.data"));

  for (std::size_t length = 0; length < bytes.size(); ++length)
    EXPECT_FALSE(BundleManifestData::Parse(bytes.substr(0, length))) << "length " << length;

  // "a.data" is record 0: name length 2 bytes at 4, name at 6, dependency count at 12,
  // dependency positions at 16 and 20.
  struct Case {
    const char* what;
    std::size_t at;
    std::uint32_t value;
    const char* expected;
  };
  // Positions count bundles from 0, so 77 is past the five of the sample, and 0 written into the
  // dependencies of record 0 points back at itself. The two huge counts promise far more records
  // than the bytes could hold and must be refused by comparing them with what is left.
  const Case cases[] = {
      {"dependency out of range", 16, 77, "names dependency"},
      {"dependency on itself", 20, 0, "names dependency"},
      {"huge dependency count", 12, 0x10000000, "more dependencies"},
      {"huge bundle count", 0, 0x10000000, "cannot fit"},
  };
  for (const auto& c : cases) {
    std::string damaged = bytes;
    PutAt(damaged, c.at, c.value, 4);
    std::string error;
    EXPECT_FALSE(BundleManifestData::Parse(damaged, &error)) << c.what;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
  }
  EXPECT_FALSE(BundleManifestData::Parse(bytes + "x"));
}

}  // namespace
