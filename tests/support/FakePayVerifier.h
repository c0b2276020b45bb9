// The fake game server's side of store purchases (command 601): checks the store signature of
// the purchase data with the store stand-in's key, credits each order's diamonds once, and
// answers with the pay result: 1 credited now, 3 credited before, 2 a bad signature or record,
// 4 an unknown product. A credit also pushes the result as 10180. Answers can be held back and
// sent later in any order (a slow or reordering server). Safe from any thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/FakeGameServer.h"

namespace support {

class FakePayVerifier {
 public:
  static constexpr int kCredited = 1;
  static constexpr int kBadSignature = 2;
  static constexpr int kAlreadyCredited = 3;
  static constexpr int kUnknownProduct = 4;

  explicit FakePayVerifier(std::string signingKey);

  // Makes the server answer 601 through the verifier, which it keeps alive.
  static void Serve(const std::shared_ptr<FakePayVerifier>& verifier, FakeGameServer& server);
  // The answer to one purchase request (held back, and nothing returned, while holding).
  std::vector<ServerPacket> Answer(const ClientPacket& request);

  void Hold(bool hold);
  // The answers held back so far, oldest first; they are forgotten here.
  std::vector<std::vector<ServerPacket>> TakeHeld();

  int64_t CreditedDiamonds() const;
  std::vector<std::string> CreditedOrders() const;  // in the order credited
  int Requests() const;

  // Diamonds of each product the verifier knows.
  static const std::map<std::string, int64_t>& Diamonds();

 private:
  std::string m_key;
  mutable std::mutex m_mutex;
  bool m_hold = false;
  std::vector<std::vector<ServerPacket>> m_held;
  std::vector<std::string> m_credited;
  int64_t m_diamonds = 0;
  int m_requests = 0;
};

}  // namespace support
