// Rows of the alliance: gifts, gift levels, the languages an alliance can declare and the
// rights of the five member ranks.
#pragma once

#include <string>

#include "data/ClientDataExt.h"

// Table "league_gift", key id.
#define VARNHOLD_LEAGUE_GIFT_COLUMNS(X) \
  X(int, id)                            \
  X(int, type)                          \
  X(int, item_id)                       \
  X(int, key)                           \
  X(int, exp)                           \
  X(int, duration)                      \
  X(std::string, icon)
class LeagueGift : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_LEAGUE_GIFT_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "league_gift_exp", key id.
#define VARNHOLD_LEAGUE_GIFT_EXP_COLUMNS(X) \
  X(int, id)                                \
  X(int, level)                             \
  X(int, exp)                               \
  X(std::string, alliance_gift_id)          \
  X(std::string, rate)
class LeagueGiftExp : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_LEAGUE_GIFT_EXP_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "league_language", key id.
#define VARNHOLD_LEAGUE_LANGUAGE_DATA_COLUMNS(X) \
  X(int, id)                                     \
  X(std::string, language)
class LeagueLanguageData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_LEAGUE_LANGUAGE_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "league_rank", key id: one right, allowed (or not) for each member rank.
#define VARNHOLD_LEAGUE_RANK_DATA_COLUMNS(X) \
  X(int, id)                                 \
  X(std::string, desc)                       \
  X(int, rank5)                              \
  X(int, rank4)                              \
  X(int, rank3)                              \
  X(int, rank2)                              \
  X(int, rank1)
class LeagueRankData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_LEAGUE_RANK_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};
