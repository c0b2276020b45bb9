// The shared digest and naming helpers: MD5 texts, the hashed file-naming scheme of packed
// files, and an AES file cipher. The cipher's key is a deployment setting of the client
// configuration.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Common_Base {

class EncryptUtil {
 public:
  EncryptUtil() = delete;

  static constexpr const char* kKeySetting = "EncryptUtilKey";
  // The file name of the platform's packed-resources archive; its files get ".bytes" too.
  static constexpr const char* kPackedResourcesArchive = "resources.pack";

  // The AES key (its UTF-8 bytes, 32 for a 256-bit key), read from the configuration.
  static std::string Key();

  // The MD5 digest of the text's bytes as 32 lower-case hex digits.
  static std::string StringToMD5(std::string_view text);
  // Two lower-case hex digits per byte, high half first.
  static std::string HexStr(std::span<const uint8_t> bytes);
  static std::string HexStr(std::string_view bytes);
  // The hashed name of s: 12 lower-case hex digits of the MD5 of s's Base64 text (digits 0-2,
  // 10-11, 15, 20 and 23-27). No key is involved.
  static std::string DoEncryptFile(std::string_view s);
  // The part after the last "/", or the whole path.
  static std::string GetFileName(std::string_view path);
  // DoEncryptFile of the file name, with ".bytes" when the path holds "Lua/" or the packed
  // archive's name; the flag is not used.
  static std::string GetEncryptFileName(std::string_view path, bool encryptSuffix);
  // DoEncryptFile of the path up to and including its last "/"; empty without a "/".
  static std::string GetEncryptFilePathName(std::string_view path);
  // GetEncryptFilePathName + "/" + GetEncryptFileName.
  static std::string GetRealFileName(std::string_view fileName);
  // Enciphers the file in place (AES-256, ECB, PKCS#7 padding, the configured key) when it
  // exists. False (logged) when it cannot be read, the key is not 32 bytes, or the result
  // cannot be written; the file is then left as it was.
  static bool EncryptFileContent(const std::string& filePath);

  // The file contents are not enciphered in this build: these hand the bytes back unchanged.
  static std::string DecryptFileContent(std::string bytes) { return bytes; }
  static bool IsEncryptFileContent() { return false; }
  static bool IsEncryptFileName() { return true; }
  static std::string encryptOrUnEncrypt(std::string source, uint32_t, uint32_t, uint32_t) { return source; }
  static std::string GetLevelName(std::string url) { return url; }
};

}  // namespace Common_Base
