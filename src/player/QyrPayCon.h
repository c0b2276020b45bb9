// The player's purchase relay: starts store purchases through the app's Android side, relays the
// finished ones to the game server (command 601), and on the server's acceptance consumes them
// at the store and reports the revenue. Each reply is matched to the purchase it names by its
// product and pack ids. It also keeps the player's shop packs from the login reply.
#pragma once

#include <string>
#include <vector>

#include "net/proto/response.pb.h"
#include "player/DataModel.h"

class QyrPayCon {
 public:
  // The player's relay: the one the player record owns.
  static QyrPayCon& Player();

  // Asks the Android side to buy the product, with the pack id and the device id as payload.
  void Pay(const std::string& productId, const std::string& purchaseId);
  // Keeps the packs sorted by ascending `order` (equal orders keep the server's sequence).
  void UpdateExchangeInfo(std::vector<response::ExchangeInfo> list, bool inTutorial);
  // Opens the pay list window under the centre anchor.
  static void OpenExchangeInforView();
  // Sends the purchase to the server (command 601) and keeps it until its reply; false when it
  // could not be sent.
  bool SendPayDate(DataModel::QyrPAYDATA record);
  // Consumes the purchase of the product at the store and reports its revenue.
  void Consume(const DataModel::QyrPAYDATA& record, const std::string& productId);
  // The month card the server pushes; the client keeps and shows none.
  void RefreshMonthCard(const response::MonthCardInfo& info);

  // The reply to a relayed purchase.
  void OnReceivePayReply(const response::PayResponse& reply);
  // Push 10150: a card that may be given goes to RefreshMonthCard.
  static void OnReceiveMonthCard(const response::MonthCardInfo& info);
  // True while a purchase with this order id was sent and not answered.
  bool IsPending(const std::string& orderId) const;

  std::vector<response::ExchangeInfo> m_ExchangeInforList;  // the shop packs, by order
  response::MonthCardInfo MonthCard;                        // never filled
  std::vector<DataModel::QyrPAYDATA> m_pending;             // relayed, not answered, oldest first
};
