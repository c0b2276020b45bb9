// The player's lord (the commander hero with its level) as the server last reported it, and
// the rise of its level that the level-up award has not celebrated yet.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/Delegate.h"

namespace response {
class LoginResponse;
class UserGeneral;
}  // namespace response

class CUserGeneralManage {
 public:
  CUserGeneralManage() = delete;

  // Login reply: keeps `userGeneral` (also when absent); no event, no level check.
  static void LoginReceive(const response::LoginResponse& reply);
  // Push 10027: UpdateUserGeneral with the decoded record.
  static void OnReceiveUserGeneral(const response::UserGeneral& general);
  // A level above the kept one sets IsUpLevel and posts LEVELUP with the new level; the record
  // is kept and UserGeneralCallBack raised; a level above 3 (and above 5) reports the attribution
  // event of that milestone, on every such push.
  static void UpdateUserGeneral(const response::UserGeneral& general);

  // "Character_{heroId}" of the kept record; the empty text without one.
  static std::string GeneralHeroIcon();

  static std::optional<response::UserGeneral>& UserGeneral();  // none before the first login
  static bool& IsUpLevel();                                    // a level rise not yet celebrated
  static engine::Delegate<void()>& UserGeneralCallBack();      // after every lord record kept by push
  // The LEVELUP analytics record (the new level) as it is posted; the analytics poster listens.
  static engine::Delegate<void(int level)>& LevelUpPosted();
};
