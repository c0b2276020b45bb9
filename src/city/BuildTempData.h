// The parameters that building windows hand each other: the position, the building id to show
// or to build, its kind and whether the position is empty.
#pragma once

#include "city/CObjectType.h"

struct BuildTempData {
  int m_posID = 0;
  int m_buildID = 0;
  CObjectType m_cObjectType = CObjectType_Max;
  bool isEmptyBuild = false;
};
