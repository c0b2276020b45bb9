/*
 * Ties a research record to its table row, looked up afresh on each request rather than when the
 * record arrives.
 */
#include "city/CScienceCell.h"

#include <cstdint>
#include <limits>

#include "data/ResearchTables.h"
#include "data/TableTool.h"

void CScienceCell::Init(const response::UserScience& record) {
  // m_scienceData is not touched here, so read the row through GetScienceData.
  m_userScience = record;
  m_groupID = record.scienceid();
}

const std::shared_ptr<ScienceClientData>& CScienceCell::GetScienceData() {
  if (!m_userScience) {
    m_scienceData.reset();
    return m_scienceData;
  }
  // Group 1200 at level 0 reads row 1201, at level 3 row 1203.
  const int level = m_userScience->level() < 1 ? 1 : m_userScience->level();
  m_scienceData = RowOf(m_groupID, level);
  return m_scienceData;
}

std::shared_ptr<ScienceClientData> CScienceCell::RowOf(int groupID, int level) {
  // The ids come from the server: their sum is taken wide so that no value can overflow.
  const int64_t id = static_cast<int64_t>(groupID) + level;
  if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) return nullptr;
  return TableTool<ScienceClientData>::GetTableDataRow(TableType::ScienceClient, static_cast<int>(id));
}

int CScienceCell::Type() {
  const auto& row = GetScienceData();
  return row ? row->type_science : -1;
}
