// Loading every static table of the sample content, enlarged to a realistic size, through
// LoadTableData (parse, select the rows, build and key every row), beside pugixml parsing the
// same texts without building rows, in the same run: LoadAllTables times that parse in a loop of
// its own after its iterations and prints ratio (load / parse alone), and the load's CPU time
// beside its wall time (project_cpu_us: every thread of the process while the load runs). The
// ratio is noted in docs/tables.md and docs/PERFORMANCE.md.
//
// Enlarging: the sample rows of a table are repeated with new keys (int keys counting on from
// the largest sample key, text keys with "#<copy>" appended) until the table has 5,000 rows for
// the tables that are large in a live game (texts, items, buildings, research, quests, skills,
// monsters...) and 200 rows for the others (constants, levels, VIP, flags...).
//
// Row look-ups: a million TableTool<T>::GetTableDataRow calls by int key on a loaded table, the
// keys walked in turn, for a table with a short asset name and one with a long one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "SameRunRatio.h"
#include "data/ClientDataExt.h"
#include "data/ItemTables.h"
#include "data/LoadTableData.h"
#include "data/SkillTables.h"
#include "data/TableAssetSource.h"
#include "data/TableData.h"
#include "data/TableDefine.h"
#include "data/TableTool.h"
#include "data/TableType.h"
#include "tests/support/TestPaths.h"

namespace {

constexpr size_t kLargeRows = 5000;
constexpr size_t kSmallRows = 200;

const std::set<std::string_view> kLargeTables = {
    "text",           "message",
    "error_code",     "item",
    "item_client",    "reward_client",
    "building",       "building_des",
    "science_client", "quest_client",
    "skill",          "skill_buff",
    "effect_buff",    "effect_buff_client",
    "monster_client", "rpg_monster",
    "equipment",      "pve_level_client",
};

// Table assets held in memory by path.
class MemorySource : public TableAssetSource {
 public:
  std::optional<std::string> LoadText(const std::string& path) override {
    const auto found = files.find(path);
    if (found == files.end()) return std::nullopt;
    return found->second;
  }
  std::map<std::string, std::string> files;
};

std::string KeyText(const RowKey& key) {
  if (const int* number = std::get_if<int>(&key)) return std::to_string(*number);
  return std::get<std::string>(key);
}

bool HoldsKey(const pugi::xml_attribute& attribute, const RowKey& key) {
  if (attribute.value()[0] == '\0') return false;
  if (const int* number = std::get_if<int>(&key))
    return ClientDataExtHelper::TryParseInt(attribute) == *number;
  return std::get<std::string>(key) == attribute.value();
}

// The columns that hold the key: those whose value is the row's key in every sample row.
std::vector<std::string> KeyColumns(const std::string& asset, const std::vector<pugi::xml_node>& rows) {
  std::vector<std::string> columns;
  for (const pugi::xml_attribute& attribute : rows.front().attributes())
    columns.emplace_back(attribute.name());
  for (const pugi::xml_node& node : rows) {
    RowPtr row = TableDefine::GetTableType(asset);
    row->Init(node);
    const RowKey key = row->Key();
    std::erase_if(columns,
                  [&](const std::string& column) { return !HoldsKey(node.attribute(column.c_str()), key); });
  }
  return columns;
}

struct Table {
  std::string text;
  size_t rows = 0;  // distinct keys
};

// The sample table repeated with new keys up to `target` rows.
Table Enlarge(const std::string& asset, const std::string& sample, size_t target) {
  pugi::xml_document document;
  if (!document.load_buffer(sample.data(), sample.size()))
    throw std::runtime_error(asset + " does not parse");
  std::vector<pugi::xml_node> rows;
  for (const pugi::xpath_node& selected : document.select_nodes("//Data")) rows.push_back(selected.node());
  if (rows.empty()) return {sample, 0};

  const std::vector<std::string> keyColumns = KeyColumns(asset, rows);
  if (keyColumns.empty()) throw std::runtime_error(asset + ": no column holds the key");
  int nextInt = 0;
  bool intKeys = false;
  std::set<std::string> keys;  // distinct sample keys: a repeated one loads once
  for (const pugi::xml_node& node : rows) {
    RowPtr row = TableDefine::GetTableType(asset);
    row->Init(node);
    const RowKey key = row->Key();
    keys.insert(KeyText(key));
    intKeys = std::holds_alternative<int>(key);
    if (intKeys) nextInt = std::max(nextInt, std::get<int>(key) + 1);
  }

  pugi::xml_node parent = rows.front().parent();
  size_t count = keys.size();
  for (size_t copy = 1; count < target; ++copy) {
    for (size_t i = 0; i < rows.size() && count < target; ++i, ++count) {
      pugi::xml_node added = parent.append_copy(rows[i]);
      const std::string key = intKeys ? std::to_string(nextInt++)
                                      : std::string(rows[i].attribute(keyColumns.front().c_str()).value()) +
                                            "#" + std::to_string(copy);
      for (const std::string& column : keyColumns) added.attribute(column.c_str()).set_value(key.c_str());
    }
  }
  std::ostringstream out;
  document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return {out.str(), count};
}

// The enlarged tables of the sample content, by asset path, and what a full load must hold.
struct Content {
  std::shared_ptr<MemorySource> source = std::make_shared<MemorySource>();
  std::map<TableType, size_t> rows;  // rows each table must load
  size_t totalRows = 0;
  size_t totalBytes = 0;
  std::string error;  // why the content is not usable, or empty
};

const Content& EnlargedContent() {
  static const Content content = [] {
    Content c;
    try {
      FolderTableAssetSource sample(testsupport::ContentDir());
      for (int i = 0; i < kTableCount; ++i) {
        const auto type = static_cast<TableType>(i);
        if (!TableDefine::HasRowClass(type)) continue;
        const std::string asset = TableDefine::GetTableName(type);
        const std::string path = "Table/" + asset + ".xml";
        const auto text = sample.LoadText(path);
        if (!text) throw std::runtime_error(path + " is missing");
        Table table = Enlarge(asset, *text, kLargeTables.contains(asset) ? kLargeRows : kSmallRows);
        c.rows[type] = table.rows;
        c.totalRows += table.rows;
        c.totalBytes += table.text.size();
        c.source->files[path] = std::move(table.text);
      }
      // One load must give every table with every row.
      LoadTableData::Instance().SetAssetSource(c.source);
      LoadTableData::Instance().LoadAllTable();
      for (const auto& [type, expected] : c.rows) {
        const auto loaded = TableDataManager::Instance().GetTableData(type);
        if (!loaded || loaded->size() != expected)
          throw std::runtime_error(TableDefine::GetTableName(type) + " did not load all its rows");
      }
      TableDataManager::Instance().RemoveAllTableData();
    } catch (const std::exception& e) {
      c.error = e.what();
    }
    return c;
  }();
  return content;
}

void Report(benchmark::State& state, const Content& content) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * content.totalBytes));
  state.counters["rows"] = static_cast<double>(content.totalRows);
  state.counters["MB"] = static_cast<double>(content.totalBytes) / 1e6;
}

// The CPU time of every thread of the process so far, in seconds.
double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The client's load: every table parsed, its rows selected, built and keyed.
void LoadAllTables(benchmark::State& state) {
  const Content& content = EnlargedContent();
  if (!content.error.empty()) {
    state.SkipWithError(content.error.c_str());
    return;
  }
  LoadTableData::Instance().SetAssetSource(content.source);
  double load = 0;
  double cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TableDataManager::Instance().RemoveAllTableData();  // the last load's rows are freed outside the timing
    state.ResumeTiming();
    const double cpuStart = ProcessCpuSeconds();
    const auto start = bench::Clock::now();
    LoadTableData::Instance().LoadAllTable();
    load += bench::SecondsSince(start);
    cpu += ProcessCpuSeconds() - cpuStart;
  }
  TableDataManager::Instance().RemoveAllTableData();
  double parse = 0;
  for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) {
    const auto start = bench::Clock::now();
    for (const auto& [path, text] : content.source->files) {
      pugi::xml_document document;
      benchmark::DoNotOptimize(document.load_buffer(text.data(), text.size()));
    }
    parse += bench::SecondsSince(start);
  }
  bench::SetRatio(state, load, parse);
  state.counters["project_cpu_us"] = 1e6 * cpu / static_cast<double>(state.iterations());
  Report(state, content);
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

// pugixml alone: every table text parsed into a document, no rows built.
void PugixmlParseOnly(benchmark::State& state) {
  const Content& content = EnlargedContent();
  if (!content.error.empty()) {
    state.SkipWithError(content.error.c_str());
    return;
  }
  for (auto _ : state) {
    for (const auto& [path, text] : content.source->files) {
      pugi::xml_document document;
      benchmark::DoNotOptimize(document.load_buffer(text.data(), text.size()));
      benchmark::DoNotOptimize(document.first_child());
    }
  }
  Report(state, content);
}
BENCHMARK(PugixmlParseOnly)->Unit(benchmark::kMillisecond);

// pugixml parsing and walking what the loader walks (the "//Data" rows and their attributes),
// without building rows: where the load's time goes between parsing and row building.
void PugixmlParseAndVisitRows(benchmark::State& state) {
  const Content& content = EnlargedContent();
  if (!content.error.empty()) {
    state.SkipWithError(content.error.c_str());
    return;
  }
  for (auto _ : state) {
    size_t characters = 0;
    for (const auto& [path, text] : content.source->files) {
      pugi::xml_document document;
      document.load_buffer(text.data(), text.size());
      for (const pugi::xpath_node& row : document.select_nodes("//Data"))
        for (const pugi::xml_attribute& attribute : row.node().attributes())
          characters += std::string_view(attribute.value()).size();
    }
    benchmark::DoNotOptimize(characters);
  }
  Report(state, content);
}
BENCHMARK(PugixmlParseAndVisitRows)->Unit(benchmark::kMillisecond);

// A million typed look-ups by int key on one loaded table of the enlarged content, cycling
// through the table's keys.
template <class Row>
void LookUpRows(benchmark::State& state, TableType type) {
  constexpr int kLookUps = 1000000;
  const Content& content = EnlargedContent();
  if (!content.error.empty()) {
    state.SkipWithError(content.error.c_str());
    return;
  }
  LoadTableData::Instance().SetAssetSource(content.source);
  LoadTableData::Instance().LoadAllTable();
  std::vector<int> keys;
  for (const auto& row : TableTool<Row>::GetTableData(type)) keys.push_back(std::get<int>(row->Key()));
  if (keys.empty()) {
    state.SkipWithError("the table has no int-keyed rows");
    return;
  }
  for (auto _ : state) {
    size_t found = 0;
    size_t next = 0;
    for (int i = 0; i < kLookUps; ++i) {
      if (TableTool<Row>::GetTableDataRow(type, keys[next])) ++found;
      if (++next == keys.size()) next = 0;
    }
    benchmark::DoNotOptimize(found);
  }
  TableDataManager::Instance().RemoveAllTableData();
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kLookUps);
  state.counters["rows"] = static_cast<double>(keys.size());
}
// "item_client": a name short enough to be held in place by std::string.
void LookUpRowsShortName(benchmark::State& state) {
  LookUpRows<ItemClientData>(state, TableType::ItemClientData);
}
BENCHMARK(LookUpRowsShortName)->Unit(benchmark::kMillisecond);
// "effect_buff_client": a name that a std::string copy allocates for.
void LookUpRowsLongName(benchmark::State& state) {
  LookUpRows<EffectBuffClientData>(state, TableType::EffectBuffClient);
}
BENCHMARK(LookUpRowsLongName)->Unit(benchmark::kMillisecond);

}  // namespace
