#include "data/ClientDataExt.h"

#include <cstring>

#include "data/InvariantNumber.h"

namespace {
// The record of the table being parsed on this thread: the loader's Scope and the rows' readers
// it means are on the loader's stack, so the readers find it without a look-up in the context.
thread_local ColumnUse* t_currentColumnUse = nullptr;
}  // namespace

void ColumnUse::NoteByText(std::size_t read, const char* column, bool listed, bool found) {
  std::size_t at = 0;
  while (at < m_columns.size() && std::strcmp(m_columns[at].name.c_str(), column) != 0) ++at;
  if (at == m_columns.size()) m_columns.push_back({column, false});
  m_columns[at].found = m_columns[at].found || found;
  if (read >= m_places.size()) m_places.resize(read + 1);
  m_places[read] = {listed ? column : nullptr, at};
}

std::vector<std::string> ColumnUse::Missing() const {
  std::vector<std::string> missing;
  for (const Column& column : m_columns)
    if (!column.found) missing.push_back(column.name);
  return missing;
}

ColumnUse* ColumnUse::Current() {
  return t_currentColumnUse;
}

ColumnUse::Scope::Scope(ColumnUse& use) : m_previous(t_currentColumnUse) {
  t_currentColumnUse = &use;
}

ColumnUse::Scope::~Scope() {
  t_currentColumnUse = m_previous;
}

namespace {

bool SameText(const char* a, const char* b) {
  while (*a == *b) {
    if (*a == '\0') return true;
    ++a;
    ++b;
  }
  return false;
}

// A whole number of at most kMaxDigits digits with an optional "-": the form of nearly every
// number cell, read directly (it cannot overflow). Anything else is left to the general parser.
template <class T, int kMaxDigits>
[[gnu::always_inline]] inline bool ReadShortWhole(const char* text, T& out) {
  const bool negative = *text == '-';
  if (negative) ++text;
  T value = 0;
  int digits = 0;
  for (; *text >= '0' && *text <= '9'; ++text, ++digits) {
    if (digits == kMaxDigits) return false;
    value = static_cast<T>(value * 10 + (*text - '0'));
  }
  if (digits == 0 || *text != '\0') return false;
  out = negative ? static_cast<T>(-value) : value;
  return true;
}

// A decimal of at most seven digits with an optional "-" and fraction ("12", "-0.25"): its
// digits and the power of ten are exact floats, so one division gives the nearest float, as the
// general parser does. Anything else is left to it.
[[gnu::always_inline]] inline bool ReadShortDecimal(const char* text, float& out) {
  constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
  const bool negative = *text == '-';
  if (negative) ++text;
  std::int32_t digits = 0;
  int count = 0;
  int fraction = -1;  // digits after the point; -1 without a point
  for (;; ++text) {
    if (*text >= '0' && *text <= '9') {
      if (++count > 7) return false;
      digits = digits * 10 + (*text - '0');
      if (fraction >= 0) ++fraction;
    } else if (*text == '.' && fraction < 0 && count > 0) {
      fraction = 0;
    } else {
      break;
    }
  }
  if (count == 0 || fraction == 0 || *text != '\0') return false;
  const float value = static_cast<float>(digits) / kPowersOfTen[fraction < 0 ? 0 : fraction];
  out = negative ? -value : value;
  return true;
}

}  // namespace

RowReader::RowReader(const pugi::xml_node& node) : m_node(node), m_use(ColumnUse::Current()) {
  if (m_use && !m_use->Text().empty()) {
    m_textBegin = reinterpret_cast<std::uintptr_t>(m_use->Text().data());
    m_textEnd = m_textBegin + m_use->Text().size();
  }
  // An attribute's name is empty only past the last one (or for one made without a name).
  for (pugi::xml_attribute attribute = node.first_attribute();; attribute = attribute.next_attribute()) {
    const char* name = attribute.name();
    if (*name == '\0' && attribute.internal_object() == nullptr) break;
    if (m_count == kInlineAttributes) m_more.assign(m_inline, m_inline + kInlineAttributes);
    const Attribute entry{name, attribute.value()};
    if (m_count < kInlineAttributes)
      m_inline[m_count] = entry;
    else
      m_more.push_back(entry);
    ++m_count;
  }
  if (!m_more.empty()) m_attributes = m_more.data();
}

const char* RowReader::Find(const char* column, bool listed) const {
  const char* found = nullptr;
  for (std::size_t step = 0, at = m_next; step < m_count; ++step, ++at) {
    if (at == m_count) at = 0;
    if (SameText(m_attributes[at].name, column)) {
      found = m_attributes[at].value;
      m_next = at + 1 == m_count ? 0 : at + 1;
      break;
    }
  }
  if (m_use) m_use->Note(m_reads, column, listed, found != nullptr);
  ++m_reads;
  return found;
}

namespace {

// The rare cell that is not a short number, through the general parsers: out of line, so that
// the short numbers' path below needs no stack frame and is inlined where the cells are taken.
[[gnu::noinline]] int ParseIntCellInFull(const char* text) {
  std::int32_t value = 0;
  return ParseInvariantInt(text, value) == NumberParse::Ok ? value : 0;
}

[[gnu::noinline]] std::int64_t ParseLongCellInFull(const char* text) {
  std::int64_t value = 0;
  return ParseInvariantLong(text, value) == NumberParse::Ok ? value : 0;
}

[[gnu::noinline]] float ParseFloatCellInFull(const char* text) {
  float value = 0;
  return ParseInvariantFloat(text, value) == NumberParse::Ok ? value : 0;
}

[[gnu::always_inline]] inline int ParseIntCell(const char* text) {
  if (text == nullptr) return 0;
  std::int32_t value = 0;
  if (ReadShortWhole<std::int32_t, 9>(text, value)) return value;
  return ParseIntCellInFull(text);
}

[[gnu::always_inline]] inline std::int64_t ParseLongCell(const char* text) {
  if (text == nullptr) return 0;
  std::int64_t value = 0;
  if (ReadShortWhole<std::int64_t, 18>(text, value)) return value;
  return ParseLongCellInFull(text);
}

[[gnu::always_inline]] inline float ParseFloatCell(const char* text) {
  if (text == nullptr) return 0;
  float value = 0;
  if (ReadShortDecimal(text, value)) return value;
  return ParseFloatCellInFull(text);
}

// The value of an attribute, or null when it is absent.
const char* ValueOf(const pugi::xml_attribute& attribute) {
  return attribute ? attribute.value() : nullptr;
}

}  // namespace

int ClientDataExtHelper::TryParseInt(const pugi::xml_attribute& attribute) {
  return ParseIntCell(ValueOf(attribute));
}

std::int64_t ClientDataExtHelper::TryParseLong(const pugi::xml_attribute& attribute) {
  return ParseLongCell(ValueOf(attribute));
}

float ClientDataExtHelper::TryParseFloat(const pugi::xml_attribute& attribute) {
  return ParseFloatCell(ValueOf(attribute));
}

void RowReader::Take(const char* value, const char*, int& field) {
  field = ParseIntCell(value);
}

void RowReader::Take(const char* value, const char*, std::int64_t& field) {
  field = ParseLongCell(value);
}

void RowReader::Take(const char* value, const char*, float& field) {
  field = ParseFloatCell(value);
}

void RowReader::Take(const char* value, const char* column, std::string& field) {
  if (value == nullptr) throw MissingColumnError(column);
  if (*value == '\0')
    field.clear();  // an empty cell: no length to count, nothing to copy
  else
    field = value;
}
