// Rows of the home city: building levels and descriptions, city areas, default layout, queue kinds.
#pragma once

#include <memory>
#include <string>

#include "data/ClientDataExt.h"
#include "data/TableTool.h"

class BattleConfigData;

// Table "building", key id.
#define VARNHOLD_BUILDING_DATA_COLUMNS(X) \
  X(int, id)                              \
  X(int, level)                           \
  X(int, type)                            \
  X(std::string, pre_build)               \
  X(std::string, item)                    \
  X(std::int64_t, food)                   \
  X(std::int64_t, stone)                  \
  X(std::int64_t, wood)                   \
  X(std::int64_t, iron)                   \
  X(int, time)                            \
  X(int, power)                           \
  X(int, exp)                             \
  X(int, num)                             \
  X(int, destroy_time)                    \
  X(std::string, para1)                   \
  X(std::string, para2)                   \
  X(std::string, para3)                   \
  X(std::string, para4)                   \
  X(std::string, para5)                   \
  X(std::string, para6)                   \
  X(std::string, para_extra)              \
  X(int, reward)
class BuildingData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_BUILDING_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "building_des", key id.
#define VARNHOLD_BUILDING_DES_DATA_COLUMNS(X) \
  X(int, id)                                  \
  X(std::string, shape)                       \
  X(std::string, name)                        \
  X(std::string, icon)                        \
  X(std::string, building)                    \
  X(std::string, des_new)                     \
  X(std::string, des_data)                    \
  X(std::string, des_fuction)                 \
  X(std::string, des_upgrade_effect)          \
  X(std::string, des_more)                    \
  X(std::string, des_more_data)               \
  X(std::string, des_extra_reward)            \
  X(std::string, des_static)
class BuildingDesData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_BUILDING_DES_DATA_COLUMNS)
  std::string offset;  // the name label's local offset "x_y"; no column fills it, so it stays empty

  RowKey Key() const override { return id; }
};

// Table "city_area", key id.
#define VARNHOLD_CITY_AREA_DATA_COLUMNS(X) \
  X(int, id)                               \
  X(int, type)                             \
  X(std::string, castle)                   \
  X(int, campaign_id)                      \
  X(std::string, name)                     \
  X(std::string, start_dialogue_id)        \
  X(std::string, end_dialogue_id)
class CityAreaData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_CITY_AREA_DATA_COLUMNS)

  RowKey Key() const override { return id; }

  // The campaign row of the area (row campaign_id of the campaign table), kept after the first
  // look-up that finds it. A template so that the campaign row class is needed only by callers.
  template <class Campaign = BattleConfigData>
  std::shared_ptr<Campaign> BattleData() {
    return m_battleData.Get<Campaign>(TableType::CampaignData, campaign_id);
  }

 private:
  CachedRow m_battleData;  // the campaign row once found
};

// Table "city_default", key id.
#define VARNHOLD_CITY_DEFAULT_DATA_COLUMNS(X) \
  X(int, id)                                  \
  X(std::string, building_list)               \
  X(std::string, building_default)            \
  X(int, belong_area)                         \
  X(std::string, plot)                        \
  X(std::string, name)
class CityDefaultData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_CITY_DEFAULT_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "queue", key id.
#define VARNHOLD_QUEUE_DATA_COLUMNS(X) \
  X(int, id)                           \
  X(int, type)                         \
  X(std::string, name)                 \
  X(int, speedup)                      \
  X(int, if_free)                      \
  X(int, is_cancel)                    \
  X(int, is_immediately)               \
  X(int, is_help)
class QueueData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_QUEUE_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};
