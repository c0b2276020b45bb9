// Rows of mail kinds, scout levels, flags, resource tiles and the hit colour flash.
#pragma once

#include <string>

#include "data/ClientDataExt.h"

// Table "mail", key id.
#define VARNHOLD_MAIL_DATA_COLUMNS(X) \
  X(int, id)                          \
  X(std::string, icon)                \
  X(std::string, main_title)          \
  X(std::string, title)               \
  X(std::string, brief)               \
  X(std::string, para)
class MailData : public ClientDataExt {
 public:
  // The macro supplies the members named in the list and the declaration of Init, whose body is
  // written by hand in MailMapTables.cpp. A column added to the list stays unread by Init until a
  // matching Read is added there.
  VARNHOLD_ROW_COLUMNS(VARNHOLD_MAIL_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "scout", key id.
#define VARNHOLD_SCOUT_DATA_COLUMNS(X) \
  X(int, id)                           \
  X(int, type)                         \
  X(int, para)                         \
  X(int, gold)
// gold is an int, unlike the 64-bit costs in ScienceClientData, so sums that mix the two should be
// done in 64 bits.
class ScoutData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_SCOUT_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "flag", key id.
#define VARNHOLD_FLAG_DATA_COLUMNS(X) \
  X(int, id)                          \
  X(int, index)                       \
  X(std::string, country)             \
  X(std::string, sprite)              \
  X(std::string, texture)             \
  X(std::string, text)
// index is a column apart from the key: a row with id 7 and index 2 is found under 7, and finding
// it by index takes a search through the rows.
class FlagData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_FLAG_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "res_tile_client", key id.
#define VARNHOLD_RES_TILE_CLIENT_DATA_COLUMNS(X) \
  X(int, id)                                     \
  X(std::string, name)                           \
  X(int, type)                                   \
  X(int, res_type)                               \
  X(std::string, icon)                           \
  X(std::string, description)
// type and res_type are columns of ResTileData too, but they are filled from a different table,
// and neither class makes the two agree.
class ResTileClientData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_RES_TILE_CLIENT_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "res_tile", key id.
#define VARNHOLD_RES_TILE_DATA_COLUMNS(X) \
  X(int, id)                              \
  X(int, type)                            \
  X(int, level)                           \
  X(int, res_type)                        \
  X(int, capacity)                        \
  X(int, life_time)                       \
  X(int, death_time)                      \
  X(int, gather_speed)                    \
  X(int, material_rate)                   \
  X(std::string, material)
// material holds unparsed text, while material_rate beside it is a number; a user of material has
// to parse it.
class ResTileData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_RES_TILE_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "colorchange", key id.
#define VARNHOLD_COLOR_CHANGE_DATA_COLUMNS(X) \
  X(int, id)                                  \
  X(float, RimPower)                          \
  X(float, RimRange)                          \
  X(float, TransTime)                         \
  X(float, Duration)                          \
  X(float, ReturnTime)
// The columns other than id are floats, so a value such as 0.25 keeps its fraction.
class ColorChangeData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_COLOR_CHANGE_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};
