/*
 * Loads the XML tables into the table pool, one after another. LoadAllTable empties the pool, then
 * fetches each table's text and hands it to AddTable, which has ParseTable build the rows and adds
 * the table only once all of them succeeded. A failure is logged and ends that table alone.
 * Missing row classes and missing columns are each reported once per loader, which the current
 * client context holds.
 */
#include "data/LoadTableData.h"

#include <cstring>
#include <exception>
#include <pugixml.hpp>
#include <vector>

#include "core/ClientContext.h"
#include "data/TableData.h"
#include "data/TableDefine.h"
#include "platform/engine/Debug.h"

namespace {

// The table pool's folder and extension.
constexpr std::string_view kTableFolder = "Table/";
constexpr std::string_view kTableExtension = ".xml";

// Every <Data> element of a document in document order: the rows "//Data" selects, found by
// pugixml's own walk of the tree (no query to compile, no node set to build and copy).
class DataElements : public pugi::xml_tree_walker {
 public:
  bool for_each(pugi::xml_node& node) override {
    const char* name = node.name();
    // The first letter is compared before strcmp to pass over most other names cheaply.
    if (name[0] == 'D' && std::strcmp(name, "Data") == 0 && node.type() == pugi::node_element)
      m_rows.push_back(node);
    // Returning false would stop the whole walk, so rows after this node would be lost.
    return true;
  }
  const std::vector<pugi::xml_node>& Rows() const { return m_rows; }

 private:
  std::vector<pugi::xml_node> m_rows;
};

// Parses the rows of one table, noting the columns they read in use; throws on a document that
// does not parse or a row that fails. A text the caller hands over (ownText) is parsed in place.
std::shared_ptr<TableData> ParseTable(const std::string& assetName, std::string_view text,
                                      std::string* ownText, ColumnUse& use) {
  const TableType type = TableDefine::GetTableTypeByName(assetName);
  pugi::xml_document document;
  // Parsing in place writes into the caller's string and leaves the document pointing into it, so
  // that string must outlive the document and must not be read as XML again. The other branch
  // copies `text` and leaves it untouched.
  const pugi::xml_parse_result parsed = ownText
                                            ? document.load_buffer_inplace(ownText->data(), ownText->size())
                                            : document.load_buffer(text.data(), text.size());
  if (!parsed) throw engine::EngineException(std::string("XML error: ") + parsed.description());

  auto table = std::make_shared<TableData>();
  if (ownText) use.SetText(*ownText);
  // The guard lives until the function returns, so it covers the Init of each row.
  const ColumnUse::Scope noting(use);
  DataElements walk;
  document.traverse(walk);
  const std::vector<pugi::xml_node>& rows = walk.Rows();
  const TableDefine::RowMaker maker = TableDefine::RowMakerOf(type);
  for (const pugi::xml_node& node : rows) {
    // A type with a maker gets its row built from the table's own arena; the others fall back to
    // NewRow.
    RowPtr row = maker ? maker(&table->Arena()) : TableDefine::NewRow(type);
    if (!row) throw engine::EngineException("no row class for table " + assetName);
    row->Init(node);
    // Done at the first row because the kind of key, int or not, is known only from a filled row.
    // A document without rows reserves nothing and still gives an empty table.
    if (table->Empty()) table->Reserve(std::holds_alternative<int>(row->Key()), rows.size());
    table->AddRowData(std::move(row));
  }
  return table;
}

}  // namespace

LoadTableData& LoadTableData::Instance() {
  return ClientState<LoadTableData>();
}

void LoadTableData::LoadAllTable() {
  // Emptied before loading, so a table that fails below is absent afterwards instead of keeping
  // its earlier rows.
  TableDataManager::Instance().RemoveAllTableData();
  for (int i = 0; i < kTableCount; ++i) {
    const auto type = static_cast<TableType>(i);
    const std::string name = TableDefine::GetTableName(type);
    if (!TableDefine::HasRowClass(type)) {
      // The flag outlasts this call, so loading again does not repeat the warning.
      if (!m_reportedUnbuilt[static_cast<std::size_t>(i)]) {
        m_reportedUnbuilt[static_cast<std::size_t>(i)] = true;
        engine::Debug::LogWarning(name + " has no row class; table skipped");
      }
      continue;
    }
    std::optional<std::string> text;
    // Without a source the text stays empty, and each table that has a row class ends in the
    // null-text warning of GetTableData.
    if (m_source) text = m_source->LoadText(std::string(kTableFolder) + name + std::string(kTableExtension));
    if (text)
      AddTable(name, *text, &*text);
    else
      GetTableData(name, std::nullopt);
  }
}

bool LoadTableData::GetTableData(const std::string& assetName,
                                 const std::optional<std::string_view>& textAsset) {
  if (!textAsset) {
    engine::Debug::LogWarning(assetName + " textAsset is null");
    return false;
  }
  // The view belongs to the caller, so no own text is passed and the parser works on a copy.
  return AddTable(assetName, *textAsset, nullptr);
}

bool LoadTableData::AddTable(const std::string& assetName, std::string_view text, std::string* ownText) {
  std::shared_ptr<TableData> table;
  ColumnUse columns;
  try {
    // With ownText given, `text` views the same characters and is ignored by the parser.
    table = ParseTable(assetName, text, ownText, columns);
  } catch (const std::exception& e) {
    engine::Debug::LogError(assetName + " load failed: " + e.what());
    return false;
  }
  for (const std::string& column : columns.Missing()) {
    // insert reports false in `second` for a table and column already in the set, which limits the
    // warning to the first load that meets it.
    if (!m_reportedColumns.insert(assetName + "/" + column).second) continue;
    engine::Debug::LogWarning(assetName + ": the rows read the column \"" + column +
                              "\", which the table's file lacks; it reads as 0 or empty");
  }
  TableDataManager::Instance().AddTableData(assetName, std::move(table));
  return true;
}
