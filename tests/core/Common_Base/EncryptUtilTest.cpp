/*
 * Checks the digests, the hashed file and folder names built from them, and the enciphering of a
 * file in place. The names depend on the input text alone, while the enciphering takes its key
 * from the configuration in the packaged folder, so those tests set that folder first. A separate
 * decryption written directly on OpenSSL confirms what was written to disk.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/Common_Base/EncryptUtil.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Paths.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"

namespace {

using Common_Base::EncryptUtil;

// Undoes AES-256 in ECB mode with OpenSSL's default padding. The key must hold at least 32 bytes,
// because OpenSSL gets only a pointer and reads that many. Bad padding gives a marker text, so a
// comparison with the plain text fails visibly.
std::string Decrypt(const std::string& cipherText, const std::string& key) {
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  EVP_DecryptInit_ex(context, EVP_aes_256_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                     nullptr);
  // One block more than the input, the most room OpenSSL may ask for in an update.
  std::string out(cipherText.size() + 16, '\0');
  int written = 0;
  int last = 0;
  EVP_DecryptUpdate(context, reinterpret_cast<unsigned char*>(out.data()), &written,
                    reinterpret_cast<const unsigned char*>(cipherText.data()),
                    static_cast<int>(cipherText.size()));
  // The final call checks the padding and hands out the block that the update held back, so its
  // output goes right after the bytes already written.
  const bool ok =
      EVP_DecryptFinal_ex(context, reinterpret_cast<unsigned char*>(out.data()) + written, &last) == 1;
  EVP_CIPHER_CTX_free(context);
  out.resize(static_cast<std::size_t>(written + last));
  return ok ? out : "<bad padding>";
}

TEST(EncryptUtilTest, DigestsAndHexTexts) {
  EXPECT_EQ(EncryptUtil::StringToMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(EncryptUtil::StringToMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
  // The length is given because the text starts with a NUL byte, which would otherwise end it at
  // once. Leading zeros stay: 0x0f becomes "0f".
  EXPECT_EQ(EncryptUtil::HexStr(std::string("\x00\x0f\xa5\xff", 4)), "000fa5ff");
}

TEST(EncryptUtilTest, HashedNamesAreTwelveHexDigitsPickedFromTheDigestOfTheBase64Text) {
  // "abc" -> Base64 "YWJj" -> MD5 "f4c0128178a6a21b7a3dd76729725d91" (digits 0-2, 10-11, 15, 20, 23-27).
  ASSERT_EQ(EncryptUtil::StringToMD5("YWJj"), "f4c0128178a6a21b7a3dd76729725d91");
  // The picked digits are "f4c", "a6", "b", "d" and "72972", joined in that order.
  EXPECT_EQ(EncryptUtil::DoEncryptFile("abc"), "f4ca6bd72972");
  for (const char* s : {"", "a", "ui/icon.png", "Lua/main.lua", "长名字"}) {
    const std::string name = EncryptUtil::DoEncryptFile(s);
    ASSERT_EQ(name.size(), 12u) << s;
    // isxdigit accepts A to F too, so upper case is ruled out separately.
    for (const char c : name)
      EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(c)) << s;
    EXPECT_EQ(EncryptUtil::DoEncryptFile(s), name);
  }
}

TEST(EncryptUtilTest, FileNamesAndTheirSuffix) {
  struct Case {
    const char* path;
    std::string fileName;
    std::string encrypted;
    std::string folder;
  };
  // The folder is hashed as one text with its trailing slash, apart from the file name. The .lua
  // and .pack names gain ".bytes" after the hash, the others do not. "plain" has no folder, so its
  // real name starts with the slash that joins the two parts.
  const Case cases[] = {
      {"Lua/main.lua", "main.lua", EncryptUtil::DoEncryptFile("main.lua") + ".bytes",
       EncryptUtil::DoEncryptFile("Lua/")},
      {"ui/icon.png", "icon.png", EncryptUtil::DoEncryptFile("icon.png"), EncryptUtil::DoEncryptFile("ui/")},
      {"data/resources.pack", "resources.pack", EncryptUtil::DoEncryptFile("resources.pack") + ".bytes",
       EncryptUtil::DoEncryptFile("data/")},
      {"plain", "plain", EncryptUtil::DoEncryptFile("plain"), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncryptUtil::GetFileName(c.path), c.fileName) << c.path;
    EXPECT_EQ(EncryptUtil::GetEncryptFileName(c.path, true), c.encrypted) << c.path;
    EXPECT_EQ(EncryptUtil::GetEncryptFilePathName(c.path), c.folder) << c.path;
    EXPECT_EQ(EncryptUtil::GetRealFileName(c.path), c.folder + "/" + c.encrypted) << c.path;
  }
}

TEST(EncryptUtilTest, AFileIsEncipheredInPlaceWithTheConfiguredKey) {
  engine::Paths::SetPackagedFolder(testsupport::BinaryDir().string() + "/packaged");
  const std::string key = EncryptUtil::Key();
  // AES-256 takes exactly 32 bytes, and Decrypt relies on that length.
  ASSERT_EQ(key.size(), 32u);
  testsupport::TempFolder folder;
  const std::string path = (folder.Path() / "table.xml").string();
  // These 40 characters fill two blocks and half of a third, so the padding has to bring them to
  // 48.
  const std::string plain = "<Data id=\"1\"/> and a tail past one block";
  // A false result from the write means that it succeeded.
  ASSERT_FALSE(engine::WriteFileAtomically(path, plain));
  ASSERT_TRUE(EncryptUtil::EncryptFileContent(path));
  const std::string cipherText = *engine::ReadWholeFile(path);
  EXPECT_EQ(cipherText.size() % 16, 0u);
  EXPECT_EQ(Decrypt(cipherText, key), plain);
  EXPECT_FALSE(EncryptUtil::EncryptFileContent((folder.Path() / "missing.xml").string()));
}

TEST(EncryptUtilTest, WithoutAUsableKeyTheFileIsLeftAsItWas) {
  engine::Paths::SetPackagedFolder("");  // no configuration: no key
  testsupport::TempFolder folder;
  const std::string path = (folder.Path() / "table.xml").string();
  ASSERT_FALSE(engine::WriteFileAtomically(path, "plain"));
  engine::LogCapture log;
  EXPECT_FALSE(EncryptUtil::EncryptFileContent(path));
  // The refusal has to come before the file is touched, so the plain text is still there.
  EXPECT_EQ(*engine::ReadWholeFile(path), "plain");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is left as it is"));
}

TEST(EncryptUtilTest, TheDisabledContentHelpersHandBackWhatTheyGet) {
  EXPECT_EQ(EncryptUtil::DecryptFileContent("bytes"), "bytes");
  // Names count as encrypted and contents do not, which fits DecryptFileContent returning its
  // input.
  EXPECT_FALSE(EncryptUtil::IsEncryptFileContent());
  EXPECT_TRUE(EncryptUtil::IsEncryptFileName());
  EXPECT_EQ(EncryptUtil::encryptOrUnEncrypt("src", 1, 2, 3), "src");
  EXPECT_EQ(EncryptUtil::GetLevelName("http://x/level"), "http://x/level");
}

}  // namespace
