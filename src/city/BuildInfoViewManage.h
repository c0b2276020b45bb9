// The head views over the home city's buildings: a status icon and the name, one view per
// building with a model, pooled.
#pragma once

class CBuilding;

class BuildInfoViewManage {
 public:
  BuildInfoViewManage() = delete;

  // Gives the building a view, or refreshes its view.
  static void SetBuilding(CBuilding* building);
  // Takes the building's view back.
  static void RecycleBuilding(CBuilding* building);
};
