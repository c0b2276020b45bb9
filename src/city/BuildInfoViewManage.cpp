#include "city/BuildInfoViewManage.h"

void BuildInfoViewManage::SetBuilding(CBuilding* building) {
  (void)building;
}

void BuildInfoViewManage::RecycleBuilding(CBuilding* building) {
  (void)building;
}
