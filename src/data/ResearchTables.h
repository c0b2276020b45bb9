// Rows of research: technology levels and research categories.
#pragma once

#include <cstdint>
#include <string>

#include "data/ClientDataExt.h"

// Table "science_client", key id.
class ScienceClientData : public ClientDataExt {
 public:
  int id = 0;
  int group_id = 0;
  int type_science = 0;
  int lv_science = 0;
  std::string condition_science;
  std::string condition_building;
  std::int64_t wood = 0;
  std::int64_t stone = 0;
  std::int64_t iron = 0;
  std::int64_t food = 0;
  std::int64_t silver = 0;
  std::int64_t time = 0;
  int effect_type = 0;
  std::int64_t para = 0;
  std::int64_t power = 0;
  int lv_max = 0;
  std::string name;
  std::string icon;
  std::string desc;
  std::string pos;
  std::string pos_next;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "science_type_client", key id.
class ScienceTypeClientData : public ClientDataExt {
 public:
  int id = 0;
  int type = 0;
  std::string name;
  std::string icon;
  int order = 0;
  int unlock_science_level = 0;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};
