#include "march/CMarchManage.h"

#include "core/Global.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/world.pb.h"
#include "player/ProductBufferManage.h"

int64_t CMarchManage::MarchUpperLimit() {
  float percent = 0;
  int64_t flat = 0;
  ProductBufferManage::GetProductBufferByID(BufferType::MARCH_SLOTS, "", 0, percent, flat);
  return flat;
}

bool CMarchManage::IsMarchUpperLimit() {
  return MarchQueueCount() >= MarchUpperLimit();
}

void CMarchManage::UpSpeedMarchItem(int itemID, int64_t marchID, bool buyAndUse, int gold) {
  world::ChangeMarchReq req;
  req.set_marchid(marchID);
  req.set_itemid(itemID);
  req.set_buyanduse(buyAndUse);
  req.set_gold(gold);
  Global::SendData(req, Network::TCPGameServerCmds::SPEED_UP_MARCH);
}
