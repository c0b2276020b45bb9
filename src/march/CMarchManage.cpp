#include "march/CMarchManage.h"

#include "player/ProductBufferManage.h"

int64_t CMarchManage::MarchUpperLimit() {
  float percent = 0;
  int64_t flat = 0;
  ProductBufferManage::GetProductBufferByID(BufferType::MARCH_SLOTS, "", 0, percent, flat);
  return flat;
}

bool CMarchManage::IsMarchUpperLimit() {
  return MarchQueueCount() >= MarchUpperLimit();
}
