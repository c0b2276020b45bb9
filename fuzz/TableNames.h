// The tables the table target picks from by its first byte (those with a row class, in table
// order); the seed generator writes that byte the same way.
#pragma once

#include <string>
#include <vector>

#include "data/TableDefine.h"

inline const std::vector<std::string>& FuzzTableNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> found;
    for (int i = 0; i < kTableCount; ++i)
      if (TableDefine::HasRowClass(static_cast<TableType>(i)))
        found.push_back(TableDefine::GetTableName(static_cast<TableType>(i)));
    return found;
  }();
  return names;
}
