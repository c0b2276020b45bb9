// One active buff of the player, as ProductBufferManage keeps it.
#pragma once

#include <memory>

#include "net/proto/common.pb.h"

class EffectBuffData;

struct ProductBuffInfo {
  common::BuffInfo bufferInfo;                     // the record as received; later updates write into it
  std::shared_ptr<EffectBuffData> effectBuffData;  // its "effect_buff" row; null when the table has none
};
