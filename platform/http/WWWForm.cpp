/*
 * Turns form fields into a urlencoded body and back. Encode joins the stored fields through
 * AppendEncoded; Decode is static, touches no form, and splits a body into pairs before Decoded
 * undoes the escapes. That order matters: an escaped "&" or "=" inside a value must not be taken
 * for a separator.
 */
#include "platform/http/WWWForm.h"

#include <cctype>

namespace http {

namespace {

void AppendEncoded(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : text) {
    // Unsigned first, as isalnum and the shifts below need a non-negative value for bytes from
    // 0x80 up.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      // High half first: "&" is 0x26, so it becomes "%26".
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Decoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
               HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      // Steps over the two digits; the loop's own increment passes the "%".
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::string WWWForm::Encode() const {
  std::string body;
  for (const auto& [name, value] : m_fields) {
    // Each field writes at least its "=", so an empty body means the first field, even when names
    // are empty.
    if (!body.empty()) body += '&';
    AppendEncoded(body, name);
    body += '=';
    AppendEncoded(body, value);
  }
  return body;
}

std::vector<std::pair<std::string, std::string>> WWWForm::Decode(std::string_view body) {
  std::vector<std::pair<std::string, std::string>> fields;
  std::size_t start = 0;
  while (start < body.size()) {
    std::size_t end = body.find('&', start);
    if (end == std::string_view::npos) end = body.size();
    const std::string_view pair = body.substr(start, end - start);
    if (!pair.empty()) {
      // Splits at the first "=", so "a=b=c" gives "a" and "b=c".
      const std::size_t equals = pair.find('=');
      if (equals == std::string_view::npos) {
        fields.emplace_back(Decoded(pair), std::string());
      } else {
        fields.emplace_back(Decoded(pair.substr(0, equals)), Decoded(pair.substr(equals + 1)));
      }
    }
    start = end + 1;
  }
  return fields;
}

}  // namespace http
