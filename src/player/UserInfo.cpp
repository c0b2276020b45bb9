/*
 * Writes a new user id to both of its holders together.
 */
#include "player/UserInfo.h"

#include "battle/GlobalRPG.h"

void UserInfo::SetUserID(int64_t value) {
  m_usetID = value;
  GlobalRPG::m_userInfo().userID = value;
}
