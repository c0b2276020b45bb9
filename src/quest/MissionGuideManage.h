// The quest go-to guide: turns a quest into a short reference guide of the tutorial overlay that
// leads the player to where the quest is done (the building to build or upgrade, the barracks,
// the trap factory, the wall's heroes, the college, a city area's campaign, the hero battle).
// The city's windows also use its building and research guides.
#pragma once

class QuestClientData;

class MissionGuideManage {
 public:
  MissionGuideManage() = delete;

  // The reference-guide id of every guide built here; the triggered guides share it, so a new
  // guide of either kind replaces the one registered or running before it.
  static constexpr int guideID = 1000;

  // Starts the guide of the quest's kind; a kind without a guide is logged and ignored.
  static void StartGuide(const QuestClientData& questClientData);
  // Guides to upgrade the building of that building id where the player has its kind, or to
  // build it on a free position that can take it; neither: the HUD text "quest_guide_001".
  static void GoToBuild(int buildID);
  // Opens the college on the research and guides to its research buttons, when the highest
  // college is neither being built nor removed; otherwise the HUD text "science_note_001".
  static void SearchUnLock(int scienceID);

  // One guide each (the counts and the hero battle's stage are not used).
  static void GoToTrainSoldier(int soliderID, int count);
  static void GoToTrainTrap(int trapID, int count);
  static void HeroDefned(int count);
  static void HeroRPGBattle(int pveID);
  static void Campaign(int campaignID);
  static void SetBuildUp(int buildID);
  static void SetCreateBuildGuide(int buildID);

  // The window of a building id's kind (0 with a log line for a kind without one).
  static int GetBuildPanel(int buildID);
  // A research guide through the college window to the science row `scienceID` + `level`;
  // nothing without that row.
  static void SearchScience(int scienceID, int level);
};
