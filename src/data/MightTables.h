// The factors of a hero's might: by attribute type, by rank and by level. A hero's might is the
// sum over attribute types of value times attribute factor, times its rank and level factors.
#pragma once

#include "data/ClientDataExt.h"

// One factor by id; the three tables share this form.
#define VARNHOLD_MIGHT_PARA_DATA_COLUMNS(X)          \
  X(int, id)     /* attribute type, rank or level */ \
  X(float, para) /* the factor */
class MightParaData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_MIGHT_PARA_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "attri_para": by hero attribute type (0 to 16).
class AttriParaData : public MightParaData {};
// Table "level_para": by hero level.
class LevelParaData : public MightParaData {};
// Table "rank_para": by hero rank.
class RankParaData : public MightParaData {};
