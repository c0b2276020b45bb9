#include "data/ClientDataExt.h"

#include <cstring>

#include "core/ClientContext.h"
#include "data/InvariantNumber.h"

namespace {
struct ColumnUseState {
  ColumnUse* current = nullptr;
};
}  // namespace

void ColumnUse::Note(const char* column, bool found) {
  const std::size_t count = m_columns.size();
  for (std::size_t step = 0; step < count; ++step) {
    const std::size_t at = (m_next + step) % count;
    if (std::strcmp(m_columns[at].name.c_str(), column) == 0) {
      m_columns[at].found = m_columns[at].found || found;
      m_next = (at + 1) % count;
      return;
    }
  }
  m_columns.push_back({column, found});
  m_next = 0;
}

std::vector<std::string> ColumnUse::Missing() const {
  std::vector<std::string> missing;
  for (const Column& column : m_columns)
    if (!column.found) missing.push_back(column.name);
  return missing;
}

ColumnUse* ColumnUse::Current() {
  return ClientState<ColumnUseState>().current;
}

ColumnUse::Scope::Scope(ColumnUse& use) : m_previous(ClientState<ColumnUseState>().current) {
  ClientState<ColumnUseState>().current = &use;
}

ColumnUse::Scope::~Scope() {
  ClientState<ColumnUseState>().current = m_previous;
}

pugi::xml_attribute RowReader::Find(const char* column) const {
  const pugi::xml_attribute attribute = m_node.attribute(column, m_hint);
  if (m_use) m_use->Note(column, static_cast<bool>(attribute));
  return attribute;
}

int ClientDataExtHelper::TryParseInt(const pugi::xml_attribute& attribute) {
  std::int32_t value = 0;
  if (!attribute || ParseInvariantInt(attribute.value(), value) != NumberParse::Ok) return 0;
  return value;
}

std::int64_t ClientDataExtHelper::TryParseLong(const pugi::xml_attribute& attribute) {
  std::int64_t value = 0;
  if (!attribute || ParseInvariantLong(attribute.value(), value) != NumberParse::Ok) return 0;
  return value;
}

float ClientDataExtHelper::TryParseFloat(const pugi::xml_attribute& attribute) {
  float value = 0;
  if (!attribute || ParseInvariantFloat(attribute.value(), value) != NumberParse::Ok) return 0;
  return value;
}

void RowReader::Read(const char* column, int& field) const {
  field = ClientDataExtHelper::TryParseInt(Find(column));
}

void RowReader::Read(const char* column, std::int64_t& field) const {
  field = ClientDataExtHelper::TryParseLong(Find(column));
}

void RowReader::Read(const char* column, float& field) const {
  field = ClientDataExtHelper::TryParseFloat(Find(column));
}

void RowReader::Read(const char* column, std::string& field) const {
  const pugi::xml_attribute attribute = Find(column);
  if (!attribute) throw MissingColumnError(column);
  field = attribute.value();
}
