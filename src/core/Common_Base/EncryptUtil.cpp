#include "core/Common_Base/EncryptUtil.h"

#include <openssl/evp.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/ClientConfig.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Md5.h"

namespace Common_Base {

namespace {

constexpr std::size_t kKeyBytes = 32;  // AES-256

std::string Base64(std::string_view bytes) {
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                      reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(written));
  return text;
}

struct CipherDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// AES-256-ECB with PKCS#7 padding; none when the cipher fails.
std::optional<std::string> Encrypt(std::string_view plain, std::string_view key) {
  std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter> context(EVP_CIPHER_CTX_new());
  if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_256_ecb(), nullptr,
                                     reinterpret_cast<const unsigned char*>(key.data()), nullptr) != 1)
    return std::nullopt;
  std::string out(plain.size() + 16, '\0');
  int written = 0;
  int last = 0;
  if (EVP_EncryptUpdate(context.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                        reinterpret_cast<const unsigned char*>(plain.data()),
                        static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &last) != 1)
    return std::nullopt;
  out.resize(static_cast<std::size_t>(written + last));
  return out;
}

}  // namespace

std::string EncryptUtil::Key() {
  return ClientConfig::Get(kKeySetting);
}

std::string EncryptUtil::StringToMD5(std::string_view text) {
  return engine::Md5::Of(text);
}

std::string EncryptUtil::HexStr(std::span<const uint8_t> bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const uint8_t byte : bytes) {
    text += kHex[byte >> 4];
    text += kHex[byte & 0x0F];
  }
  return text;
}

std::string EncryptUtil::HexStr(std::string_view bytes) {
  return HexStr(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::string EncryptUtil::DoEncryptFile(std::string_view s) {
  const std::string h = StringToMD5(Base64(s));
  return h.substr(0, 3) + h.substr(10, 2) + h[15] + h[20] + h.substr(23, 5);
}

std::string EncryptUtil::GetFileName(std::string_view path) {
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string EncryptUtil::GetEncryptFileName(std::string_view path, bool) {
  std::string name = DoEncryptFile(GetFileName(path));
  if (path.find("Lua/") != std::string_view::npos ||
      path.find(kPackedResourcesArchive) != std::string_view::npos)
    name += ".bytes";
  return name;
}

std::string EncryptUtil::GetEncryptFilePathName(std::string_view path) {
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return {};
  return DoEncryptFile(path.substr(0, slash + 1));
}

std::string EncryptUtil::GetRealFileName(std::string_view fileName) {
  return GetEncryptFilePathName(fileName) + "/" + GetEncryptFileName(fileName, false);
}

bool EncryptUtil::EncryptFileContent(const std::string& filePath) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(filePath, ec)) return false;
  const std::string key = Key();
  if (key.size() != kKeyBytes) {
    engine::Debug::LogError("EncryptUtil: the file key \"" + std::string(kKeySetting) + "\" is not " +
                            std::to_string(kKeyBytes) + " bytes; " + filePath + " is left as it is");
    return false;
  }
  const auto plain = engine::ReadWholeFile(filePath);
  if (!plain) {
    engine::Debug::LogError("EncryptUtil: cannot read " + filePath);
    return false;
  }
  const auto cipherText = Encrypt(*plain, key);
  if (!cipherText) {
    engine::Debug::LogError("EncryptUtil: the cipher failed on " + filePath);
    return false;
  }
  if (const auto error = engine::WriteFileAtomically(filePath, *cipherText, engine::FileAccess::Shared)) {
    engine::Debug::LogError("EncryptUtil: " + *error);
    return false;
  }
  return true;
}

}  // namespace Common_Base
