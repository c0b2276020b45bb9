#include "data/ClientDataExt.h"

#include "data/InvariantNumber.h"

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
