// Rows of the home city: building levels and descriptions, city areas, default layout, queue kinds.
#pragma once

#include <memory>
#include <string>

#include "data/ClientDataExt.h"
#include "data/TableTool.h"

class BattleConfigData;

// Table "building", key id.
class BuildingData : public ClientDataExt {
 public:
  int id = 0;
  int level = 0;
  int type = 0;
  std::string pre_build;
  std::string item;
  int food = 0;
  int stone = 0;
  int wood = 0;
  int iron = 0;
  int time = 0;
  int power = 0;
  int exp = 0;
  int num = 0;
  int destroy_time = 0;
  std::string para1;
  std::string para2;
  std::string para3;
  std::string para4;
  std::string para5;
  std::string para6;
  std::string para_extra;
  int reward = 0;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "building_des", key id.
class BuildingDesData : public ClientDataExt {
 public:
  int id = 0;
  std::string shape;
  std::string name;
  std::string icon;
  std::string building;
  std::string des_new;
  std::string des_data;
  std::string des_fuction;
  std::string des_upgrade_effect;
  std::string des_more;
  std::string des_more_data;
  std::string des_extra_reward;
  std::string des_static;
  std::string offset;  // the name label's local offset "x_y"; no column fills it, so it stays empty

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "city_area", key id.
class CityAreaData : public ClientDataExt {
 public:
  int id = 0;
  int type = 0;
  std::string castle;
  int campaign_id = 0;
  std::string name;
  std::string start_dialogue_id;
  std::string end_dialogue_id;

  void Init(const pugi::xml_node& node) override;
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
class CityDefaultData : public ClientDataExt {
 public:
  int id = 0;
  std::string building_list;
  std::string building_default;
  int belong_area = 0;
  std::string plot;
  std::string name;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "queue", key id.
class QueueData : public ClientDataExt {
 public:
  int id = 0;
  int type = 0;
  std::string name;
  int speedup = 0;
  int if_free = 0;
  int is_cancel = 0;
  int is_immediately = 0;
  int is_help = 0;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};
