// The base of every static-table row, the lenient attribute parsers, the column reader that
// fills a row from the attributes of one <Data> element, and the column lists that name each
// column of a row class once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/EngineException.h"

// A row's key: a 32-bit integer or a text (the type of the key column decides).
using RowKey = std::variant<int, std::string>;

// Base of all rows. A row is shared by every user of its table and may cache derived values.
class ClientDataExt {
 public:
  virtual ~ClientDataExt() = default;
  // Fills the row from the element's attributes; throws MissingColumnError for a text column
  // that is absent.
  virtual void Init(const pugi::xml_node& node) = 0;
  virtual RowKey Key() const = 0;
};

using RowPtr = std::shared_ptr<ClientDataExt>;

// A text column of a row was absent: the table that holds the row does not load.
class MissingColumnError : public engine::EngineException {
 public:
  explicit MissingColumnError(const std::string& column)
      : engine::EngineException("Missing text column \"" + column + "\"") {}
};

// The number parsers of the row classes: 0 for an absent attribute, for text that is not a
// number and for a number out of range. They never raise and never log.
class ClientDataExtHelper {
 public:
  static int TryParseInt(const pugi::xml_attribute& attribute);
  static std::int64_t TryParseLong(const pugi::xml_attribute& attribute);
  static float TryParseFloat(const pugi::xml_attribute& attribute);
};

// A column name written in a row class's column list: a literal, so its address names the
// column for the whole run and a load can tell a column it has seen without comparing texts.
// Only a constant (a string literal) makes one.
class ColumnName {
 public:
  template <std::size_t N>
  consteval explicit ColumnName(const char (&text)[N]) : m_text(text), m_size(N) {}
  const char* Text() const { return m_text; }
  // The name's length with its terminating zero.
  std::size_t Size() const { return m_size; }

 private:
  const char* m_text;
  std::size_t m_size;
};

// The columns the rows of one table read, each with whether any row had it, so that the loader
// can report a column the table's file lacks (a numeric one would read as 0 unseen). The loader
// makes one current (Scope) while it parses a table; every RowReader made meanwhile notes into it.
class ColumnUse {
 public:
  // Notes that a row's read-th read (0 first) was of the column and whether the row had it.
  // A listed column (its name a literal) that the rows before read at the same place is
  // recognised by its address; any other is looked up by its text. Always inline, as the
  // listed reads that call it are.
  [[gnu::always_inline]] void Note(std::size_t read, const char* column, bool listed, bool found) {
    if (listed && read < m_places.size() && m_places[read].listed == column) {
      Column& known = m_columns[m_places[read].column];
      known.found = known.found || found;
      return;
    }
    NoteByText(read, column, listed, found);
  }
  // The columns read that no row had, in the order first read.
  std::vector<std::string> Missing() const;

  // The text the table's document was parsed from in place (its attribute names point into
  // it), or empty: a name inside it, far enough from its end, can be compared with a column's
  // whole name at once, reading on past the name's end.
  void SetText(std::string_view text) { m_text = text; }
  std::string_view Text() const { return m_text; }

  // The current record, or null while no table is being parsed.
  static ColumnUse* Current();
  // Makes use current for its lifetime (then the one before again).
  class Scope {
   public:
    explicit Scope(ColumnUse& use);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ColumnUse* m_previous;
  };

 private:
  struct Column {
    std::string name;
    bool found = false;
  };
  void NoteByText(std::size_t read, const char* column, bool listed, bool found);
  // What a row's read at one place was last: the listed name's address (null for a name that
  // is not a literal) and its column.
  struct Place {
    const char* listed = nullptr;
    std::size_t column = 0;
  };
  std::vector<Column> m_columns;  // in the order first read
  std::vector<Place> m_places;    // by place of the read in a row
  std::string_view m_text;
};

// Reads the columns of one element into a row's fields; the field's type picks the parser:
// int, int64 and float are lenient numbers, a text must be present.
//   RowReader row(node);
//   row.Read("id", id);
//   row.Read("name", name);
// The element's attributes are listed once when the reader is made; each look-up starts after
// the attribute found last, so columns read in file order cost one comparison each; columns
// read in any other order are still found (the search wraps around).
class RowReader {
 public:
  explicit RowReader(const pugi::xml_node& node);

  template <class Field>
  void Read(const char* column, Field& field) const {
    Take(Find(column, false), column, field);
  }
  // The same for a column of a row class's column list (inline where the row class reads, so
  // that the name's comparison has a known length).
  template <class Field>
  [[gnu::always_inline]] void Read(ColumnName column, Field& field) const {
    Take(FindListed(column), column.Text(), field);
  }

  const pugi::xml_node& Node() const { return m_node; }

 private:
  struct Attribute {
    const char* name;
    const char* value;
  };
  static constexpr std::size_t kInlineAttributes = 64;

  // The value of the column's attribute (null when absent), noted in the current ColumnUse.
  const char* Find(const char* column, bool listed) const;
  // The same for a listed column. The attribute after the one found last is compared with the
  // column's whole name, terminating zero included, in one comparison of a length known where
  // the row class reads (no loop that stops at a length the branch predictor cannot know),
  // when its name lies in the parsed text far enough from the text's end; else Find.
  [[gnu::always_inline]] const char* FindListed(ColumnName column) const {
    if (m_next < m_count) {
      const Attribute& next = m_attributes[m_next];
      const auto at = reinterpret_cast<std::uintptr_t>(next.name);
      if (at >= m_textBegin && at + column.Size() <= m_textEnd &&
          std::memcmp(next.name, column.Text(), column.Size()) == 0) {
        m_next = m_next + 1 == m_count ? 0 : m_next + 1;
        m_use->Note(m_reads++, column.Text(), true, true);
        return next.value;
      }
    }
    return Find(column.Text(), true);
  }
  // The attribute's value (null: absent) into a field of each kind.
  static void Take(const char* value, const char* column, int& field);
  static void Take(const char* value, const char* column, std::int64_t& field);
  static void Take(const char* value, const char* column, float& field);
  static void Take(const char* value, const char* column, std::string& field);

  pugi::xml_node m_node;
  ColumnUse* m_use;  // where the columns read are noted; null outside a table load
  // The text the names may be compared in whole within (ColumnUse::Text); both 0 without one.
  std::uintptr_t m_textBegin = 0;
  std::uintptr_t m_textEnd = 0;
  // The element's attributes in file order: the first ones in place, all of them in m_more
  // for an element with more than fit.
  Attribute m_inline[kInlineAttributes];  // NOLINT: filled up to m_count, the rest unread
  std::vector<Attribute> m_more;
  const Attribute* m_attributes = m_inline;
  std::size_t m_count = 0;
  mutable std::size_t m_next = 0;   // where the next look-up starts
  mutable std::size_t m_reads = 0;  // reads so far
};

// A row class names each of its columns once, in a list of X(type, name) entries in the order
// of the table's file; the list both declares the fields (zero or empty until read) and reads
// each column of that name into its field:
//   #define VARNHOLD_PN_DATA_COLUMNS(X) X(int, id) X(int, para) X(std::string, text)
//   class PnData : public ClientDataExt {
//    public:
//     VARNHOLD_ROW_COLUMNS(VARNHOLD_PN_DATA_COLUMNS)  // the fields and an Init that reads them
//     RowKey Key() const override { return id; }
//   };
// A class whose Init does more declares with VARNHOLD_DECLARE_COLUMNS and reads with
// VARNHOLD_READ_COLUMNS (where a RowReader `row` is in scope).
#define VARNHOLD_COLUMN_FIELD(type, name) type name{};
#define VARNHOLD_COLUMN_READ(type, name) row.Read(ColumnName(#name), name);
#define VARNHOLD_DECLARE_COLUMNS(LIST) LIST(VARNHOLD_COLUMN_FIELD)
#define VARNHOLD_READ_COLUMNS(LIST) LIST(VARNHOLD_COLUMN_READ)
#define VARNHOLD_ROW_COLUMNS(LIST)                 \
  VARNHOLD_DECLARE_COLUMNS(LIST)                   \
  void Init(const pugi::xml_node& node) override { \
    const RowReader row(node);                     \
    VARNHOLD_READ_COLUMNS(LIST)                    \
  }
