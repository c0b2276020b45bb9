/*
 * Looks text keys up in the text table and picks the column for the current language. The language
 * lives in the client context's state, and languageType hands out a reference to it, so assigning
 * through that reference switches later look-ups.
 */
#include "data/LanguageString.h"

#include "core/ClientContext.h"
#include "data/TableTool.h"
#include "data/TextTables.h"
#include "platform/widgets/UILabel.h"

namespace {

struct LanguageState {
  LANGUAGE_TYPE languageType = LANGUAGE_TYPE::CN;
};

}  // namespace

LANGUAGE_TYPE& LanguageString::languageType() {
  return ClientState<LanguageState>().languageType;
}

std::string LanguageString::GetLang(const std::string& key) {
  const auto row = TableTool<TextData>::GetTableDataRow(TableType::TextData, key);
  if (!row) return key;
  return languageType() == LANGUAGE_TYPE::EN ? row->US : row->CN;
}

std::string LanguageString::GetServerLang(const std::string& key) {
  // The row is checked here first because GetLang returns a missing key unchanged, which would let
  // the server's mark-up through unescaped.
  if (!TableTool<TextData>::GetTableDataRow(TableType::TextData, key))
    return widgets::UILabel::EscapeSymbols(key);
  return GetLang(key);
}
