// Arbitrary bytes into the packet reassembly and into the body decoder of the login reply. A
// decoded reply must encode, and that encoding must decode and encode again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "net/proto/DataHelper.h"
#include "net/proto/TCPInPacket.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"

namespace {

using Network::DataHelper;

void CheckReply(std::span<const std::uint8_t> body) {
  auto reply = DataHelper::BytesToObject<response::LoginResponse>(body);
  if (!reply) return;
  const auto once = DataHelper::EncodeRecord(*reply);
  if (!once) std::abort();
  auto again = DataHelper::BytesToObject<response::LoginResponse>(*once);
  if (!again || DataHelper::EncodeRecord(*again) != once) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    DataHelper::SetMaxUnzipBytes(1u << 20);
    return true;
  }();
  (void)quiet;
  const std::span<const std::uint8_t> bytes(data, size);
  CheckReply(bytes);

  // The same bytes as a received stream, cut into reads whose sizes come from the bytes.
  Network::TCPInPacket packet;
  packet.SetTCPCmdPacketEvent([](Network::TCPInPacket& p) {
    CheckReply(p.Body());
    return p.PacketCmdID() != 0x7FFF;
  });
  std::size_t at = 0;
  std::size_t step = 1;
  while (at < size) {
    step = 1 + (step * 31 + data[at]) % 97;
    const int count = static_cast<int>(std::min(step, size - at));
    int position = static_cast<int>(at);
    const int end = position + count;
    while (position >= 0 && position < end) position = packet.WriteData(bytes, position, end - position);
    if (position < 0) break;
    at = static_cast<std::size_t>(end);
  }
  return 0;
}
