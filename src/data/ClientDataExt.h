// The base of every static-table row, the lenient attribute parsers, the column reader that
// fills a row from the attributes of one <Data> element, and the column lists that name each
// column of a row class once.
#pragma once

#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <string>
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

// The columns the rows of one table read, each with whether any row had it, so that the loader
// can report a column the table's file lacks (a numeric one would read as 0 unseen). The loader
// makes one current (Scope) while it parses a table; every RowReader made meanwhile notes into it.
class ColumnUse {
 public:
  // Notes that a row read the column and whether the row had it.
  void Note(const char* column, bool found);
  // The columns read that no row had, in the order first read.
  std::vector<std::string> Missing() const;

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
  std::vector<Column> m_columns;  // in the order first read
  std::size_t m_next = 0;         // where the next look-up starts: rows read their columns in one order
};

// Reads the columns of one element into a row's fields; the field's type picks the parser:
// int, int64 and float are lenient numbers, a text must be present.
//   RowReader row(node);
//   row.Read("id", id);
//   row.Read("name", name);
// Each look-up starts after the attribute found last, so columns read in file order cost one
// step each; columns read in any other order are still found (the search wraps around).
class RowReader {
 public:
  explicit RowReader(const pugi::xml_node& node)
      : m_node(node), m_hint(node.first_attribute()), m_use(ColumnUse::Current()) {}

  void Read(const char* column, int& field) const;
  void Read(const char* column, std::int64_t& field) const;
  void Read(const char* column, float& field) const;
  void Read(const char* column, std::string& field) const;

  const pugi::xml_node& Node() const { return m_node; }

 private:
  // The attribute of the column (empty when absent), noted in the current ColumnUse.
  pugi::xml_attribute Find(const char* column) const;

  pugi::xml_node m_node;
  mutable pugi::xml_attribute m_hint;  // where the next look-up starts
  ColumnUse* m_use;                    // where the columns read are noted; null outside a table load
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
#define VARNHOLD_COLUMN_READ(type, name) row.Read(#name, name);
#define VARNHOLD_DECLARE_COLUMNS(LIST) LIST(VARNHOLD_COLUMN_FIELD)
#define VARNHOLD_READ_COLUMNS(LIST) LIST(VARNHOLD_COLUMN_READ)
#define VARNHOLD_ROW_COLUMNS(LIST)                 \
  VARNHOLD_DECLARE_COLUMNS(LIST)                   \
  void Init(const pugi::xml_node& node) override { \
    const RowReader row(node);                     \
    VARNHOLD_READ_COLUMNS(LIST)                    \
  }
