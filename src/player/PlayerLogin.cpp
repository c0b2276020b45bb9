// The player's steps of the login reply: the user id, the buffs, the player record.
#include "core/GlobalData.h"
#include "net/proto/response.pb.h"
#include "player/ProductBufferManage.h"
#include "player/RoleInfo.h"
#include "player/UserInfo.h"

void UserInfo::LoginReceive(const response::LoginResponse& reply) {
  auto& user = GlobalData::m_userInfo();
  // A later login keeps the same object, so holders of the pointer see the new id.
  if (!user) user = std::make_shared<UserInfo>();
  user->SetUserID(reply.gameuid());
}

void ProductBufferManage::LoginReceive(const response::LoginResponse& reply) {
  for (const auto& buff : reply.bufflist()) UpdateProductBuffer(buff);
}

void ProductBufferManage::LoginRefreshResource(const response::LoginResponse& /*reply*/) {
  RefreshResource();
}

void RoleInfo::LoginReceive(response::LoginResponse& reply) {
  RoleInfo& role = *GlobalData::RoleData();
  role.X = reply.x();
  role.Y = reply.y();
  role.ServerLine = reply.has_kingdom() ? reply.kingdom().currentkingdom() : 1;
  role.Tag.clear();
  // PayTitle::RefreshDimaond writes nothing until this is set.
  role.Loaded = true;
  role.Energy = reply.energyinfo();
  role.MovePower = reply.monsterenergyinfo();
  role.Diamond = reply.resource().gold();
  // Might takes a fresh message, so fields other than the power fall back to their defaults.
  response::PowerInfo might;
  might.set_power(reply.power());
  role.Might = might;
  role.KindomUserInfo = reply.kingdom();
  // InitAllHero is given the reply's own mutable list, which is why reply is not const here.
  role.HeroManager.InitAllHero(*reply.mutable_userherolist());
  role.PveLevelMax.assign(reply.pvelevelmax().begin(), reply.pvelevelmax().end());
}
