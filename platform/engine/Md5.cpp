/*
 * Feeds bytes to one OpenSSL context, started by the constructor and again by each HexDigest, so
 * Update can follow either at once.
 */
#include "platform/engine/Md5.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

namespace {

// The algorithm, looked up once: naming it at each start of a digest has OpenSSL look it up among
// its providers every time.
const EVP_MD* Algorithm() {
  static const EVP_MD* const fetched = [] {
    const EVP_MD* md = EVP_MD_fetch(nullptr, "MD5", nullptr);
    // When no provider offers MD5 the fetch gives null, and the library's built-in handle is used
    // instead.
    return md ? md : EVP_md5();
  }();
  return fetched;
}

}  // namespace

struct Md5::Impl {
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  ~Impl() { EVP_MD_CTX_free(context); }
};

Md5::Md5() : m_impl(std::make_unique<Impl>()) {
  EVP_DigestInit_ex(m_impl->context, Algorithm(), nullptr);
}

Md5::~Md5() = default;

void Md5::Update(std::string_view bytes) {
  EVP_DigestUpdate(m_impl->context, bytes.data(), bytes.size());
}

std::string Md5::HexDigest() {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  EVP_DigestFinal_ex(m_impl->context, digest.data(), &size);
  // A finished context takes no more bytes until it is started again.
  EVP_DigestInit_ex(m_impl->context, Algorithm(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < size; ++i) {
    // High half first: byte 0x3f gives "3f".
    text += kHex[digest[i] >> 4];
    text += kHex[digest[i] & 15];
  }
  return text;
}

std::string Md5::Of(std::string_view bytes) {
  Md5 md5;
  md5.Update(bytes);
  return md5.HexDigest();
}

bool Md5::SameHex(std::string_view a, std::string_view b) {
  // Sizes are compared first, because std::equal reads b for the whole length of a.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace engine
