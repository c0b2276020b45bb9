// The purchase relay of the player: the offers of the shop as the login reply lists them. The
// relay to the store and the month card grow with the economy subsystem.
#pragma once

#include <vector>

#include "net/proto/response.pb.h"

class QyrPayCon {
 public:
  // The player's relay: the one the player record owns.
  static QyrPayCon& Player();

  // Keeps the offers sorted by ascending `order` (equal orders keep their order); when there is
  // one and the tutorial is over, the shop window counts as shown once.
  void UpdateExchangeInfo(std::vector<response::ExchangeInfo> data, bool inTutorial);

  std::vector<response::ExchangeInfo> m_exchangeList;  // the offers
  bool m_OpenOnce = false;                             // the shop window was offered once
};
