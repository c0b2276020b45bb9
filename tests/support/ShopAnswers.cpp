/*
 * Keeps one bag and two purses behind a mutex and answers the three item commands from them. Serve
 * routes the commands to Answer, which decodes the request by its command and hands the item to
 * Use or Buy. Both check everything before they change a balance or a count, so a refusal leaves
 * the shop as it was. Tests read the result back through the locked getters.
 */
#include "tests/support/ShopAnswers.h"

#include <limits>
#include <utility>

#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"

namespace support {
namespace {

common::ItemSpec Spec(int itemId, int count) {
  common::ItemSpec spec;
  spec.set_itemid(itemId);
  spec.set_itemcount(count);
  return spec;
}

// A refusal carries the request's own command with an error status and an empty body.
std::vector<ServerPacket> Refused(int cmd, int status) {
  return {ServerPacket{cmd, status, {}}};
}

}  // namespace

FakeShop::FakeShop(std::map<int, Price> prices, common::UserResource resource, int64_t allianceCoin,
                   std::map<int, int> bag)
    : m_prices(std::move(prices)),
      m_resource(std::move(resource)),
      m_allianceCoin(allianceCoin),
      m_bag(std::move(bag)) {}

void FakeShop::Serve(const std::shared_ptr<FakeShop>& shop, FakeGameServer& server) {
  for (const auto cmd : {Network::TCPGameServerCmds::ITEM_USE, Network::TCPGameServerCmds::ITEM_CRYSTAL_SHOP,
                         Network::TCPGameServerCmds::ITEM_ALLIANCE_SHOP})
    server.AnswerWith(Network::ToInt(cmd),
                      [shop](const ClientPacket& request) { return shop->Answer(request); });
}

std::vector<ServerPacket> FakeShop::Answer(const ClientPacket& request) {
  if (request.cmd == Network::ToInt(Network::TCPGameServerCmds::ITEM_USE)) {
    const auto req = request.Decoded<request::BuildingReq>();
    if (!req) return Refused(request.cmd, kNoSuchItem);
    return Use(req->item1());
  }
  // The two shop commands share this request type, so the command goes on to Buy to tell the
  // purses apart.
  const auto req = request.Decoded<request::ItemReq>();
  if (!req) return Refused(request.cmd, kNoSuchItem);
  return Buy(request.cmd, req->item());
}

std::vector<ServerPacket> FakeShop::Use(const common::ItemSpec& item) {
  const int cmd = Network::ToInt(Network::TCPGameServerCmds::ITEM_USE);
  std::lock_guard lock(m_mutex);
  // An item not in the bag gets an entry of 0 here, so using any of it is refused below; Count
  // reports 0 with or without the entry.
  int& owned = m_bag[item.itemid()];
  if (item.itemcount() < 1 || item.itemcount() > owned) return Refused(cmd, kNoSuchItem);
  owned -= item.itemcount();
  return {ServerPacket::Of(cmd, Spec(item.itemid(), owned))};
}

std::vector<ServerPacket> FakeShop::Buy(int cmd, const common::ItemSpec& item) {
  const bool crystal = cmd == Network::ToInt(Network::TCPGameServerCmds::ITEM_CRYSTAL_SHOP);
  std::lock_guard lock(m_mutex);
  const auto price = m_prices.find(item.itemid());
  // An unknown item gets price 0 and is thus refused like one not sold in this currency.
  const int64_t each = price == m_prices.end() ? 0
                       : crystal               ? price->second.diamonds
                                               : price->second.allianceCoin;
  int& owned = m_bag[item.itemid()];
  // The room left is found by subtraction, since adding the count to the owned number first could
  // overflow an int.
  if (each <= 0 || item.itemcount() < 1 || item.itemcount() > std::numeric_limits<int>::max() - owned)
    return Refused(cmd, kNoSuchItem);
  // The price is 64-bit, which makes the product 64-bit too. In the demo shop, two of item 200001
  // cost 40 of the 50 diamonds and leave 10, while three cost 60 and are refused.
  const int64_t cost = each * item.itemcount();
  int64_t purse = crystal ? m_resource.gold() : m_allianceCoin;
  if (cost > purse) return Refused(cmd, crystal ? kNoDiamonds : kNoAllianceCoin);
  purse -= cost;
  owned += item.itemcount();
  std::vector<ServerPacket> answer;
  if (crystal) {
    m_resource.set_gold(purse);
    // The balance goes into the answer ahead of the item reply, and the whole resource record is
    // sent, not just the diamonds.
    answer.push_back(ServerPacket::Of(Network::ToInt(Network::TcpServerGameCmds::RESOURCE_INFO), m_resource));
  } else {
    m_allianceCoin = purse;
    common::LongInfo coin;
    coin.set_value(purse);
    answer.push_back(ServerPacket::Of(Network::ToInt(Network::TcpServerGameCmds::QYR_SER_LeagueMoney), coin));
  }
  answer.push_back(ServerPacket::Of(cmd, Spec(item.itemid(), owned)));
  return answer;
}

int64_t FakeShop::Diamonds() const {
  std::lock_guard lock(m_mutex);
  return m_resource.gold();
}

int64_t FakeShop::AllianceCoin() const {
  std::lock_guard lock(m_mutex);
  return m_allianceCoin;
}

int FakeShop::Count(int itemId) const {
  std::lock_guard lock(m_mutex);
  const auto found = m_bag.find(itemId);
  return found == m_bag.end() ? 0 : found->second;
}

void AddShopAnswers(FakeGameServer& server) {
  common::UserResource resource;  // the demo login's purse; the bag is the one after its item pushes
  resource.set_food(12000);
  resource.set_wood(8000);
  resource.set_stone(3000);
  resource.set_ore(1500);
  resource.set_silver(900);
  resource.set_gold(50);
  // Item 200003 is in the bag but has no price, so it can be used but not bought.
  FakeShop::Serve(
      std::make_shared<FakeShop>(
          std::map<int, FakeShop::Price>{{200001, {20, 100}}, {200002, {200, 0}}, {220003, {500, 0}}},
          resource, 1200, std::map<int, int>{{200001, 5}, {200002, 2}, {200003, 1}}),
      server);
}

}  // namespace support
