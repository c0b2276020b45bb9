// The fake game server's side of the bag's item commands: a bag and a purse that answer item
// use (171), the crystal shop (172) and the alliance shop (173) as the server does. A use takes
// the items from the bag; a buy takes the price times the count from the diamonds or the
// alliance coin and adds the items, pushing the new balance (10002 with the resources, 10042
// with the coin) beside the reply with the item's new count. A request the purse or the bag
// cannot pay is refused with an error status and changes nothing. Safe from any thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "net/proto/common.pb.h"
#include "tests/support/FakeGameServer.h"

namespace support {

class FakeShop {
 public:
  static constexpr int kNoDiamonds = 1004;      // the diamonds do not pay for the buy
  static constexpr int kNoAllianceCoin = 1005;  // the alliance coin does not pay for the buy
  static constexpr int kNoSuchItem = 1006;      // not sold, a count below 1, or more used than owned

  struct Price {
    int64_t diamonds = 0;      // 0 or less: not sold for diamonds
    int64_t allianceCoin = 0;  // 0 or less: not sold for alliance coin
  };

  FakeShop(std::map<int, Price> prices, common::UserResource resource, int64_t allianceCoin,
           std::map<int, int> bag);

  // Makes the server answer 171, 172 and 173 through the shop, which it keeps alive.
  static void Serve(const std::shared_ptr<FakeShop>& shop, FakeGameServer& server);
  std::vector<ServerPacket> Answer(const ClientPacket& request);

  int64_t Diamonds() const;
  int64_t AllianceCoin() const;
  int Count(int itemId) const;

 private:
  std::vector<ServerPacket> Use(const common::ItemSpec& item);
  std::vector<ServerPacket> Buy(int cmd, const common::ItemSpec& item);

  mutable std::mutex m_mutex;
  std::map<int, Price> m_prices;
  common::UserResource m_resource;
  int64_t m_allianceCoin = 0;
  std::map<int, int> m_bag;
};

// The demo's shop: the sample tables' speed-up items and the shield for diamonds (the 5-minute
// speed-up also for alliance coin), the demo's purse and bag, and 1200 alliance coin.
void AddShopAnswers(FakeGameServer& server);

}  // namespace support
