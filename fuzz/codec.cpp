// Arbitrary bytes into the body decoder of the login reply and into the packet reassembly. A
// decoded reply must encode, and that encoding must decode and encode again to the same bytes.
//
// The first byte picks the body's form, so the fuzzer reaches what mutations of short inputs
// alone rarely do: 0 the bytes as they are, 1 the bytes zlib-compressed (a valid stream whose
// content the fuzzer mutates), 2 the bytes repeated to a large body (records concatenate, so a
// valid reply stays valid), 3 that large body compressed. The whole input is also fed as a
// received stream.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "net/proto/DataHelper.h"
#include "net/proto/TCPInPacket.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"

namespace {

using Network::DataHelper;

constexpr std::size_t kLargeBody = 256u << 10;

void CheckReply(std::span<const std::uint8_t> body) {
  auto reply = DataHelper::BytesToObject<response::LoginResponse>(body);
  if (!reply) return;
  const auto once = DataHelper::EncodeRecord(*reply);
  if (!once) std::abort();
  auto again = DataHelper::BytesToObject<response::LoginResponse>(*once);
  if (!again || DataHelper::EncodeRecord(*again) != once) std::abort();
}

void CheckBodyForms(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return;
  const int form = bytes[0] % 4;
  const auto rest = bytes.subspan(1);
  if (form == 0) return CheckReply(rest);
  std::vector<std::uint8_t> body(rest.begin(), rest.end());
  if (form >= 2 && !rest.empty())
    while (body.size() < kLargeBody) body.insert(body.end(), rest.begin(), rest.end());
  if (form != 2) body = DataHelper::Compress(body);
  CheckReply(body);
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
  CheckBodyForms(bytes);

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
