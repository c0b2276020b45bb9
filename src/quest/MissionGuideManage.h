// The quest guide's ways to lead the player to what a quest or a locked feature needs.
#pragma once

class MissionGuideManage {
 public:
  MissionGuideManage() = delete;

  // Leads to the research through the college: with a college that is neither being built nor
  // removed the research is asked for (logged until the college window exists), otherwise the
  // floating text "science_note_001".
  static void SearchUnLock(int scienceId);
};
