// A form of named text fields in the order added, sent as an HTTP form post
// ("application/x-www-form-urlencoded").
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace http {

class WWWForm {
 public:
  static constexpr const char* kContentType = "application/x-www-form-urlencoded";

  void AddField(std::string name, std::string value) {
    m_fields.emplace_back(std::move(name), std::move(value));
  }
  const std::vector<std::pair<std::string, std::string>>& fields() const { return m_fields; }

  // "name=value&..." in the order added: letters, digits and "-._~" as they are, a space as
  // "+", every other byte as "%XX".
  std::string Encode() const;
  // The fields of an encoded form, in their order; "+" and "%XX" decoded (a "%" not followed by
  // two hex digits stays as it is).
  static std::vector<std::pair<std::string, std::string>> Decode(std::string_view body);

 private:
  std::vector<std::pair<std::string, std::string>> m_fields;
};

}  // namespace http
