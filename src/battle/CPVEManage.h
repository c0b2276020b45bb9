// The campaign progress the server last gave: the chapter being viewed (command 124 and its
// reply, which loads the chapter's scene), the single stage records pushed by 10003, the list of
// all chapters (10024) and a chapter reward still to be shown (10026).
#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Delegate.h"

namespace common {
class IntArrayInfo;
}
namespace response {
class RewardInfo;
class UserPve;
class UserPveList;
}  // namespace response

// The kind of a chapter row ("pve_chapter_client" column type).
enum class ChapterType { Normal = 0, Elite = 1, Challenge = 2 };

class CPVEManage {
 public:
  CPVEManage() = delete;

  static const std::vector<int>& AllChapterList();    // every chapter id, as 10024 pushed it
  static const std::vector<int>& UnLockMapList();     // unlocked chapters of the last chapter reply
  static const response::UserPveList* UserPveList();  // the last chapter reply; none at first
  // The chapter reward pushed by 10026 that is still to be shown; none once shown.
  static std::optional<response::RewardInfo>& RewardInfo();
  // Raised with the level id after a 10003 record was taken (also when no record matched).
  static engine::Delegate<void(int levelId)>& UserPveChange();

  // The first record of the held list with that level id; none without one or without a list.
  static const response::UserPve* GetUserPve(int levelID);
  // The elite daily limit "pve_elite_number", the same for every level.
  static int GetLevelMaxTime(int levelId);
  // The unlocked chapters whose row has that type, ascending; ids without a row left out.
  static std::vector<int> UnLockList(ChapterType type);
  // Asks for the chapter's progress with command 124; -1 asks for the chapter of the stage
  // prepared last (map id 0 before any stage was prepared).
  static bool SendPveInfo(int chapterID);

  static void OnReceivePve(const response::UserPve& record);               // 10003
  static void PVEMapOnReceive(const common::IntArrayInfo& chapters);       // 10024
  static void OnReceiveChapterReward(const response::RewardInfo& reward);  // 10026
  // The reply of 124: keeps the list, its unlocked chapters and the chapter cache entry, and
  // loads the chapter's scene when the chapter has a row.
  static void OnReceivePveInfo(const response::UserPveList& list);

 private:
  static void UpdateUserPve(const response::UserPve& record);
  static void LoadScene(int chapterId);
};
