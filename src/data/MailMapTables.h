// Rows of mail kinds, scout levels, flags, resource tiles and the hit colour flash.
#pragma once

#include <string>

#include "data/ClientDataExt.h"

// Table "mail", key id.
class MailData : public ClientDataExt {
 public:
  int id = 0;
  std::string icon;
  std::string main_title;
  std::string title;
  std::string brief;
  std::string para;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "scout", key id.
class ScoutData : public ClientDataExt {
 public:
  int id = 0;
  int type = 0;
  int para = 0;
  int gold = 0;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "flag", key id.
class FlagData : public ClientDataExt {
 public:
  int id = 0;
  int index = 0;
  std::string country;
  std::string sprite;
  std::string texture;
  std::string text;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "res_tile_client", key id.
class ResTileClientData : public ClientDataExt {
 public:
  int id = 0;
  std::string name;
  int type = 0;
  int res_type = 0;
  std::string icon;
  std::string description;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "res_tile", key id.
class ResTileData : public ClientDataExt {
 public:
  int id = 0;
  int type = 0;
  int level = 0;
  int res_type = 0;
  int capacity = 0;
  int life_time = 0;
  int death_time = 0;
  int gather_speed = 0;
  int material_rate = 0;
  std::string material;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "colorchange", key id.
class ColorChangeData : public ClientDataExt {
 public:
  int id = 0;
  float RimPower = 0;
  float RimRange = 0;
  float TransTime = 0;
  float Duration = 0;
  float ReturnTime = 0;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};
