// Rows of research: technology levels and research categories.
#pragma once

#include <cstdint>
#include <string>

#include "data/ClientDataExt.h"

// Table "science_client", key id.
#define VARNHOLD_SCIENCE_CLIENT_DATA_COLUMNS(X) \
  X(int, id)                                    \
  X(int, group_id)                              \
  X(int, type_science)                          \
  X(int, lv_science)                            \
  X(std::string, condition_science)             \
  X(std::string, condition_building)            \
  X(std::int64_t, wood)                         \
  X(std::int64_t, stone)                        \
  X(std::int64_t, iron)                         \
  X(std::int64_t, food)                         \
  X(std::int64_t, silver)                       \
  X(std::int64_t, time)                         \
  X(int, effect_type)                           \
  X(std::int64_t, para)                         \
  X(std::int64_t, power)                        \
  X(int, lv_max)                                \
  X(std::string, name)                          \
  X(std::string, icon)                          \
  X(std::string, desc)                          \
  X(std::string, pos)                           \
  X(std::string, pos_next)
// The costs, time, para and power are 64-bit, so they can hold amounts past 2147483647, the top of
// a 32-bit int: 3000000000 wood fits. Code that copies one into an int gives up that range.
class ScienceClientData : public ClientDataExt {
 public:
  // The members come from the list, while ResearchTables.cpp spells out their reads, so adding,
  // renaming or removing a column means changing both places.
  VARNHOLD_ROW_COLUMNS(VARNHOLD_SCIENCE_CLIENT_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "science_type_client", key id.
#define VARNHOLD_SCIENCE_TYPE_CLIENT_DATA_COLUMNS(X) \
  X(int, id)                                         \
  X(int, type)                                       \
  X(std::string, name)                               \
  X(std::string, icon)                               \
  X(int, order)                                      \
  X(int, unlock_science_level)
// Rows are keyed by id, not by type or order. A user who has only a type must search the rows, and
// one who wants them by order must sort them.
class ScienceTypeClientData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_SCIENCE_TYPE_CLIENT_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};
