// The text of a text key in the current language.
#pragma once

#include <string>

enum class LANGUAGE_TYPE {
  CN = 2,  // simplified Chinese
  EN = 3,  // English
};

class LanguageString {
 public:
  // The current language (the current client context's, CN at first); the next look-up uses it.
  static LANGUAGE_TYPE& languageType();

  // The text of the key: the key itself when the text table has no such row (or is not loaded),
  // the row's English text for EN, its Chinese text otherwise.
  static std::string GetLang(const std::string& key);
  static std::string String(const std::string& key) { return GetLang(key); }
  // GetLang for a key the server sent: a key without a row is the server's own text, shown as
  // plain text (its mark-up escaped).
  static std::string GetServerLang(const std::string& key);
};
