// One active buff of the player, as ProductBufferManage keeps it.
#pragma once

#include <memory>

#include "net/proto/common.pb.h"

class EffectBuffData;

struct ProductBuffInfo {
  common::BuffInfo bufferInfo;                     // the record as received; later updates write into it
  std::shared_ptr<EffectBuffData> effectBuffData;  // its "effect_buff" row; null when the table has none
  // Whether the row feeds the resource producer (RESOURCE_OUTPUT, ACTION_ENERGY_RECOVERY): kept
  // with the buff, so a push of a new value needs no look at the row.
  bool feedsProduction = false;
};
