// MD5 digests as 32 lower-case hex digits, of whole texts or of bytes fed piece by piece.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Md5 {
 public:
  Md5();
  ~Md5();
  Md5(const Md5&) = delete;
  Md5& operator=(const Md5&) = delete;

  void Update(std::string_view bytes);
  // The digest of everything fed; the digest starts again afterwards.
  std::string HexDigest();

  static std::string Of(std::string_view bytes);
  // Whether two hex digests are the same digest: hex digits compare without regard to case.
  static bool SameHex(std::string_view a, std::string_view b);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
