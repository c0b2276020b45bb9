// Rows of the alliance: gifts, gift levels, the languages an alliance can declare and the
// rights of the five member ranks.
#pragma once

#include <string>

#include "data/ClientDataExt.h"

// Table "league_gift", key id.
class LeagueGift : public ClientDataExt {
 public:
  int id = 0;
  int type = 0;
  int item_id = 0;
  int key = 0;
  int exp = 0;
  int duration = 0;
  std::string icon;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "league_gift_exp", key id.
class LeagueGiftExp : public ClientDataExt {
 public:
  int id = 0;
  int level = 0;
  int exp = 0;
  std::string alliance_gift_id;
  std::string rate;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "league_language", key id.
class LeagueLanguageData : public ClientDataExt {
 public:
  int id = 0;
  std::string language;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "league_rank", key id: one right, allowed (or not) for each member rank.
class LeagueRankData : public ClientDataExt {
 public:
  int id = 0;
  std::string desc;
  int rank5 = 0;
  int rank4 = 0;
  int rank3 = 0;
  int rank2 = 0;
  int rank1 = 0;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};
