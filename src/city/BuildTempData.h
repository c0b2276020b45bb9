// The parameters one building window hands to another: the position, the building id to show
// or to build, the kind of object and whether the position is empty.
#pragma once

struct BuildTempData {
  int m_posID = 0;
  int m_buildID = 0;
  int m_cObjectType = 1000;  // a CObjectType; CObjectType_Max until set
  bool isEmptyBuild = false;
};
