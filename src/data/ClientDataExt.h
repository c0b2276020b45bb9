// The base of every static-table row, the lenient attribute parsers, the column reader that
// fills a row from the attributes of one <Data> element, and the column lists that name each
// column of a row class once.
#pragma once

#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <variant>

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

// Reads the columns of one element into a row's fields; the field's type picks the parser:
// int, int64 and float are lenient numbers, a text must be present.
//   RowReader row(node);
//   row.Read("id", id);
//   row.Read("name", name);
// Each look-up starts after the attribute found last, so columns read in file order cost one
// step each; columns read in any other order are still found (the search wraps around).
class RowReader {
 public:
  explicit RowReader(const pugi::xml_node& node) : m_node(node), m_hint(node.first_attribute()) {}

  void Read(const char* column, int& field) const;
  void Read(const char* column, std::int64_t& field) const;
  void Read(const char* column, float& field) const;
  void Read(const char* column, std::string& field) const;

  const pugi::xml_node& Node() const { return m_node; }

 private:
  pugi::xml_attribute Find(const char* column) const { return m_node.attribute(column, m_hint); }

  pugi::xml_node m_node;
  mutable pugi::xml_attribute m_hint;  // where the next look-up starts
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
