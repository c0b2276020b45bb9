#include "data/TableDefine.h"

#include <array>
#include <unordered_map>

#include "core/ClientContext.h"

namespace {

// Asset name of each table, indexed by TableType.
constexpr std::array<std::string_view, kTableCount> kAssetNames = {
#define VARNHOLD_TABLE_ASSET(type, field, asset, row) asset,
    VARNHOLD_TABLES(VARNHOLD_TABLE_ASSET)
#undef VARNHOLD_TABLE_ASSET
};

bool InRange(TableType type) {
  const int value = static_cast<int>(type);
  return value >= 0 && value < kTableCount;
}

// The row makers of the current context: the listed row classes, as a test may have replaced
// them.
struct RowClassState {
  std::array<TableDefine::RowFactory, kTableCount> factories;
  std::array<bool, kTableCount> listed{};  // the factory is still the listed class's

  RowClassState() {
    listed.fill(true);
    for (int i = 0; i < kTableCount; ++i)
      factories[static_cast<std::size_t>(i)] = [type = static_cast<TableType>(i)] {
        return TableDefine::NewListedRow(type);
      };
  }
};

}  // namespace

void TableDefine::SetRowFactory(TableType type, RowFactory factory) {
  if (!InRange(type)) return;
  RowClassState& state = ClientState<RowClassState>();
  state.factories[static_cast<std::size_t>(type)] = std::move(factory);
  state.listed[static_cast<std::size_t>(type)] = false;
}

std::string TableDefine::GetTableName(TableType type) {
  if (!InRange(type)) return {};
  return std::string(kAssetNames[static_cast<std::size_t>(type)]);
}

TableType TableDefine::GetTableTypeByName(const std::string& assetName) {
  // Made once from the constant list; never changes after.
  static const std::unordered_map<std::string_view, TableType> typeByAsset = [] {
    std::unordered_map<std::string_view, TableType> byAsset;
    for (int i = 0; i < kTableCount; ++i)
      byAsset.emplace(kAssetNames[static_cast<std::size_t>(i)], static_cast<TableType>(i));
    return byAsset;
  }();
  const auto found = typeByAsset.find(assetName);
  return found == typeByAsset.end() ? TableType::None : found->second;
}

RowPtr TableDefine::GetTableType(const std::string& assetName) {
  return NewRow(GetTableTypeByName(assetName));
}

RowPtr TableDefine::NewRow(TableType type) {
  if (!InRange(type)) return nullptr;
  const auto& factory = ClientState<RowClassState>().factories[static_cast<std::size_t>(type)];
  return factory ? factory() : nullptr;
}

TableDefine::RowMaker TableDefine::RowMakerOf(TableType type) {
  if (!InRange(type) || !ClientState<RowClassState>().listed[static_cast<std::size_t>(type)]) return nullptr;
  return ListedRowMaker(type);
}

bool TableDefine::HasRowClass(TableType type) {
  return InRange(type) && ClientState<RowClassState>().factories[static_cast<std::size_t>(type)] != nullptr;
}
