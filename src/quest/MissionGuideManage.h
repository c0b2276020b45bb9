// The mission guide: leads the player to the building, research or area a quest or a
// prerequisite asks for. This holds what the city's windows use of it; the guide's own steps
// plug in through GuideToBuilding.
#pragma once

#include <functional>

class MissionGuideManage {
 public:
  MissionGuideManage() = delete;

  // Leads to the research through the highest college: when it is neither being built nor
  // removed, the college opens on the research; otherwise the floating text "science_note_001".
  static void SearchUnLock(int scienceId);

  // The guide's step that points at a building (to upgrade it when it has a level, else to
  // create it); unset until the guide exists, and then nothing is pointed at.
  using BuildingGuide = std::function<void(int buildID, bool upgrade)>;
  static BuildingGuide& GuideToBuilding();

  // Finds the player's building of that building row's kind and guides to it; without one the
  // HUD text of "quest_guide_001".
  static void GoToBuild(int buildID);
};
