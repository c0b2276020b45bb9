// GlobalData's march limit.
#include "core/GlobalData.h"
#include "march/CMarchManage.h"

// Checks slots only; distance is checked by CMarchManage::IsCanMarch.
bool GlobalData::IsCanMarchNewArmy() {
  return !CMarchManage::IsMarchUpperLimit();
}
