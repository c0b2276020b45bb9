/*
 * Checks purchase requests and keeps the books on them. Serve routes the command to Answer, which
 * decodes and verifies the request without the lock, then counts, credits and packs the reply
 * under it. One mutex guards the books and the held answers, so a test can read totals or switch
 * holding while requests arrive. Holding delays only the packets: the credit is already booked,
 * and the caller of TakeHeld has to send them.
 */
#include "tests/support/FakePayVerifier.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/android/StoreStandIn.h"

namespace support {

FakePayVerifier::FakePayVerifier(std::string signingKey) : m_key(std::move(signingKey)) {}

const std::map<std::string, int64_t>& FakePayVerifier::Diamonds() {
  static const std::map<std::string, int64_t> diamonds = {{"gold_0", 280},  {"gold_1", 800},
                                                          {"gold_2", 1700}, {"gold_3", 3600},
                                                          {"gold_4", 9500}, {"gold_5", 22000}};
  return diamonds;
}

void FakePayVerifier::Serve(const std::shared_ptr<FakePayVerifier>& verifier, FakeGameServer& server) {
  server.AnswerWith(Network::ToInt(Network::TCPGameServerCmds::SEND_PUSH_PAYDATA),
                    [verifier](const ClientPacket& request) { return verifier->Answer(request); });
}

std::vector<ServerPacket> FakePayVerifier::Answer(const ClientPacket& request) {
  const auto body = request.Inflated();
  const auto req = Network::DataHelper::BytesToObject<request::PayAndroidReq>(body);
  response::PayResponse reply;
  // Stays the result when the record decodes but its signature differs, as no branch below handles
  // that case.
  int result = kBadSignature;
  std::string orderId;
  try {
    if (!req) throw std::runtime_error("undecodable");
    const auto param = nlohmann::json::parse(req->param());
    // Set before the purchase data is parsed, so a refusal over bad purchase data still names the
    // purchase. A purchaseId that is no number throws and ends in the catch.
    reply.set_exchangeid(std::stoi(param.at("purchaseId").get<std::string>()));
    const auto data = nlohmann::json::parse(req->signdata());
    reply.set_productid(data.at("productId").get<std::string>());
    orderId = data.at("orderId").get<std::string>();
    // Signs the text as received; dumping the parsed JSON again could change spacing or key order
    // and so the signature.
    if (android::StoreStandIn::Sign(m_key, req->signdata()) == req->signature()) result = kCredited;
  } catch (const std::exception&) {
    result = kBadSignature;
  }
  std::vector<ServerPacket> answer;
  {
    std::lock_guard lock(m_mutex);
    ++m_requests;
    if (result == kCredited) {
      const auto product = Diamonds().find(reply.productid());
      if (product == Diamonds().end()) {
        // The order is not remembered here, so sending it again gives the same result rather than
        // kAlreadyCredited.
        result = kUnknownProduct;
      } else if (std::find(m_credited.begin(), m_credited.end(), orderId) != m_credited.end()) {
        result = kAlreadyCredited;
      } else {
        m_credited.push_back(orderId);
        m_diamonds += product->second;
      }
    }
    reply.set_result(result);
    // The reply goes before the push. A first gold_1 order adds 800 and gives two packets; the
    // same orderId again gives one packet with result 3, and the total stays 800.
    answer.push_back(ServerPacket::Of(Network::ToInt(Network::TCPGameServerCmds::SEND_PUSH_PAYDATA), reply));
    if (result == kCredited)
      answer.push_back(ServerPacket::Of(Network::ToInt(Network::TcpServerGameCmds::PAY_RESPONSE), reply));
    if (m_hold) {
      m_held.push_back(std::move(answer));
      return {};
    }
  }
  return answer;
}

void FakePayVerifier::Hold(bool hold) {
  std::lock_guard lock(m_mutex);
  m_hold = hold;
}

std::vector<std::vector<ServerPacket>> FakePayVerifier::TakeHeld() {
  std::lock_guard lock(m_mutex);
  return std::exchange(m_held, {});
}

int64_t FakePayVerifier::CreditedDiamonds() const {
  std::lock_guard lock(m_mutex);
  return m_diamonds;
}

std::vector<std::string> FakePayVerifier::CreditedOrders() const {
  std::lock_guard lock(m_mutex);
  return m_credited;
}

int FakePayVerifier::Requests() const {
  std::lock_guard lock(m_mutex);
  return m_requests;
}

}  // namespace support
