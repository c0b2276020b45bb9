#include "data/LanguageString.h"

#include "data/TableTool.h"
#include "data/TextTables.h"

std::string LanguageString::GetLang(const std::string& key) {
  const auto row = TableTool<TextData>::GetTableDataRow(TableType::TextData, key);
  if (!row) return key;
  return languageType == LANGUAGE_TYPE::EN ? row->US : row->CN;
}
