// One technology of the player: the last research record the server sent for it.
#pragma once

#include <memory>
#include <optional>

#include "net/proto/response.pb.h"

class ScienceClientData;

class CScienceCell {
 public:
  // Keeps the record and takes its science id as the cell's group id.
  void Init(const response::UserScience& record);
  int Level() const { return m_userScience ? m_userScience->level() : 0; }
  int State() const { return m_userScience ? m_userScience->state() : 0; }
  // The row of the current level (group id + level; the level-1 row below level 1), also kept in
  // m_scienceData; null without a record or a row.
  const std::shared_ptr<ScienceClientData>& GetScienceData();
  // The research category of the current level's row; -1 without one.
  int Type();
  // The row of a technology's level (id group id + level), null when the table has none or the
  // sum leaves the range of a row id.
  static std::shared_ptr<ScienceClientData> RowOf(int groupID, int level);

  std::optional<response::UserScience> m_userScience;  // the last record received
  int m_groupID = 0;                                   // the record's science id
  std::shared_ptr<ScienceClientData> m_scienceData;    // the row the last lookup found
};
