// The factors of a hero's might: by attribute type, by rank and by level.
#pragma once

#include "data/ClientDataExt.h"

// Table "attri_para", key id.
class AttriParaData : public ClientDataExt {
 public:
  int id = 0;
  float para = 0;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "level_para", key id.
class LevelParaData : public ClientDataExt {
 public:
  int id = 0;
  float para = 0;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "rank_para", key id.
class RankParaData : public ClientDataExt {
 public:
  int id = 0;
  float para = 0;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};
