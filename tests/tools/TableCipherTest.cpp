// Runs the built table cipher tool on table files in a temp folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/RunTool.h"
#include "tests/support/TempFolder.h"

namespace {

using testsupport::ShellQuoted;
using testsupport::TempFolder;

constexpr std::size_t kHeader = 132;  // enciphered marker and random bytes before the text

// The two Chinese characters take three UTF-8 bytes each, so the text is 93 bytes long and puts
// bytes above 0x7F through the cipher.
const std::string kTable =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root>\n  <Data id=\"7\" CN=\"英雄\" "
    "US=\"Hero\"/>\n</Root>\n";

// Runs the tool with the key of the file, or else with the key setting it finds itself (beside
// the program unless the test names one in the environment).
testsupport::ToolRun Cipher(const std::string& arguments, const std::string& keyFile = "") {
  // The option stands before the command and ends in a space, so an empty keyFile leaves the
  // arguments exactly as the test wrote them.
  const std::string key = keyFile.empty() ? "" : "--key-file " + ShellQuoted(keyFile) + " ";
  return testsupport::RunTool("table_cipher", key + arguments);
}

// Gives a path already quoted for the command line. A key file goes to Cipher unquoted instead,
// since Cipher quotes it itself.
std::string Path(const TempFolder& folder, const std::string& relative) {
  return ShellQuoted((folder.Path() / relative).string());
}

// Works out the expected cipher text apart from the tool. The key is taken as characters, not
// decoded from hex, and starts over at its end: with 32 characters, byte 32 meets key[0] again.
// The key must not be empty, or the remainder would divide by zero.
std::string Xor(std::string bytes, const std::string& key) {
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
  return bytes;
}

class TableCipher : public ::testing::Test {
 protected:
  // A variable set in the calling shell would otherwise choose the key for the tests that name no
  // key file.
  void SetUp() override { unsetenv("VARNHOLD_TABLE_KEY_FILE"); }
};

TEST_F(TableCipher, EnciphersAndDeciphersATableFile) {
  TempFolder folder;
  folder.Write("text.xml", kTable);
  // The comment line and the spaces around the equals sign belong to the test: the key must be
  // found past them.
  folder.Write("key.conf", "# test key\nkey = 0123456789abcdef0123456789abcdef\n");
  const std::string keyFile = (folder.Path() / "key.conf").string();

  auto run = Cipher("encrypt " + Path(folder, "text.xml") + " " + Path(folder, "text.txt"), keyFile);
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string enciphered = folder.Read("text.txt");
  // This must hold before the substr below, which throws when its start lies past the end. Here
  // the size is 132 + 93 = 225.
  ASSERT_EQ(enciphered.size(), kHeader + kTable.size());
  // The key starts afresh at the text. Counted from the start of the file, the first text byte
  // would meet key[4], as 132 is 4 * 32 + 4.
  EXPECT_EQ(enciphered.substr(kHeader), Xor(kTable, "0123456789abcdef0123456789abcdef"));

  run = Cipher("decrypt " + Path(folder, "text.txt") + " " + Path(folder, "back.xml"), keyFile);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(folder.Read("back.xml"), kTable);
  run = Cipher("decrypt " + Path(folder, "text.txt"), keyFile);  // to the standard output
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, kTable);
}

TEST_F(TableCipher, KeyComesFromItsSetting) {
  TempFolder folder;
  folder.Write("text.xml", kTable);
  folder.Write("other.conf", "key = ffffffffffffffffffffffffffffffff\n");
  const std::string other = (folder.Path() / "other.conf").string();

  // The setting beside the program enciphers the file.
  auto run = Cipher("encrypt " + Path(folder, "text.xml") + " " + Path(folder, "default.txt"));
  ASSERT_EQ(run.status, 0) << run.output;
  run = Cipher("decrypt " + Path(folder, "default.txt"));
  EXPECT_EQ(run.output, kTable);

  // Under another key the marker does not match: the bytes pass through unchanged.
  run = Cipher("decrypt " + Path(folder, "default.txt"), other);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, folder.Read("default.txt"));

  // The environment variable names a key file too.
  ASSERT_EQ(setenv("VARNHOLD_TABLE_KEY_FILE", other.c_str(), 1), 0);
  run = Cipher("encrypt " + Path(folder, "text.xml") + " " + Path(folder, "env.txt"));
  // Cleared before the status is asserted, so that a failed run does not leave it set, and so that
  // the last decrypt below falls back to the setting beside the program.
  unsetenv("VARNHOLD_TABLE_KEY_FILE");
  ASSERT_EQ(run.status, 0) << run.output;
  // The two decrypts together show which key was used: the one named by the variable opens the
  // file, and the default one does not.
  EXPECT_EQ(Cipher("decrypt " + Path(folder, "env.txt"), other).output, kTable);
  EXPECT_NE(Cipher("decrypt " + Path(folder, "env.txt")).output, kTable);
}

TEST_F(TableCipher, PlainAndShortFilesPassThroughDecrypt) {
  TempFolder folder;
  // The 131-byte case is one byte short of a whole header, so reading a header from it would run
  // past its end.
  const std::string cases[] = {"", "abc", std::string(31, 'x'), std::string(131, 'y'), kTable};
  for (const auto& plain : cases) {
    folder.Write("plain.txt", plain);
    const auto run = Cipher("decrypt " + Path(folder, "plain.txt"));
    EXPECT_EQ(run.status, 0) << plain.size();
    EXPECT_EQ(run.output, plain) << plain.size();
  }
}

TEST_F(TableCipher, RefusesMissingFilesAndBadArguments) {
  TempFolder folder;
  folder.Write("table.xml", kTable);
  folder.Write("nokey.conf", "# nothing here\nname = x\n");
  // Status 1 stands for a file, folder or key that cannot be used, and 2 for a command line that
  // is itself wrong. The rows with a bad key file also name an .xml table, yet expect the key's
  // message: the key is checked before the table's name.
  const struct {
    std::string arguments;
    std::string keyFile;
    int status;
    std::string message;
  } cases[] = {
      {"encrypt " + Path(folder, "absent.xml") + " " + Path(folder, "out.txt"), "", 1, "no such file: "},
      {"decrypt " + Path(folder, "absent.txt"), "", 1, "no such file: "},
      {"decrypt " + Path(folder, "table.xml"), "", 1, "is not a .txt table file"},
      {"encrypt-all " + Path(folder, "nowhere"), "", 1, "cannot read the folder"},
      {"decrypt " + Path(folder, "table.xml"), (folder.Path() / "absent.conf").string(), 1,
       "cannot read the key file"},
      {"decrypt " + Path(folder, "table.xml"), (folder.Path() / "nokey.conf").string(), 1,
       "no key in the key file"},
      {"encrypt " + Path(folder, "table.xml"), "", 2, "usage:"},
      {"", "", 2, "usage:"},
      {"shuffle a b", "", 2, "usage:"},
  };
  for (const auto& c : cases) {
    const auto run = Cipher(c.arguments, c.keyFile);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << ": " << run.output;
  }
  // The first row names this file as its output, so a missing input must be noticed before the
  // output is created.
  EXPECT_FALSE(folder.Exists("out.txt"));
}

TEST_F(TableCipher, BulkCommandsWorkOnTheTablesOfADataFolder) {
  TempFolder data;
  data.Write("Resources/Tables/a.txt", kTable);
  data.Write("Resources/Tables/b.txt", "plain b");
  data.Write("Resources/Tables/c.xml", "left alone");

  auto run = Cipher("encrypt-all " + ShellQuoted(data.String()));
  ASSERT_EQ(run.status, 0) << run.output;
  // Only a.txt and b.txt count; c.xml is passed over for its extension.
  EXPECT_NE(run.output.find("2 table file(s)"), std::string::npos) << run.output;
  const std::string a = data.Read("Resources/Tables/a.txt");
  EXPECT_EQ(a.size(), kHeader + kTable.size());
  EXPECT_EQ(data.Read("Resources/Tables/c.xml"), "left alone");

  run = Cipher("encrypt-all " + ShellQuoted(data.String()));  // already enciphered: left as they are
  EXPECT_NE(run.output.find("0 table file(s)"), std::string::npos) << run.output;
  // The header holds random bytes, so enciphering the file anew would change it even under the
  // same key.
  EXPECT_EQ(data.Read("Resources/Tables/a.txt"), a);

  run = Cipher("decrypt-all " + ShellQuoted(data.String()));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(data.Read("Resources/Tables/a.txt"), kTable);
  EXPECT_EQ(data.Read("Resources/Tables/b.txt"), "plain b");
  std::vector<std::string> left;  // no temp file of the rewrites stays behind
  for (const auto& entry : std::filesystem::directory_iterator(data.Path() / "Resources/Tables"))
    left.push_back(entry.path().filename().string());
  // A directory iterator gives its entries in no set order, so they are sorted before the
  // comparison.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"a.txt", "b.txt", "c.xml"}));
}

}  // namespace
