/*
 * Cuts a received byte stream into messages and hands each to the packet event. WriteData and
 * WriteAll fetch the event once under the lock, then Feed either raises a message straight from
 * the caller's bytes or gathers header and body across calls. Raise clears the message state
 * afterwards, so the next byte starts a new header.
 */
#include "TCPInPacket.h"

#include <algorithm>
#include <cstring>

#include "TCPCmdPacketSize.h"
#include "platform/engine/BigEndian.h"

namespace Network {

// Allocated once; BodyTooLong keeps every accepted body below this size, so the copies in Feed
// fit.
TCPInPacket::TCPInPacket() : m_PacketBytes(TCPCmdPacketSize::MAX_SIZE) {}

namespace {

// The sum is made in size_t, where two large ints cannot overflow.
bool RangeInside(std::span<const std::uint8_t> buffer, int offset, int count) {
  return offset >= 0 && count >= 0 &&
         static_cast<std::size_t>(offset) + static_cast<std::size_t>(count) <= buffer.size();
}

// The length is read as unsigned: a negative one is as much too long as 131072 and more.
bool BodyTooLong(std::int32_t length) {
  // -1 reads as 4294967295 and is refused; 131071 is the longest body accepted.
  return static_cast<std::uint32_t>(length) >= static_cast<std::uint32_t>(TCPCmdPacketSize::MAX_SIZE);
}

}  // namespace

int TCPInPacket::WriteData(std::span<const std::uint8_t> buffer, int offset, int count) {
  if (!RangeInside(buffer, offset, count)) return -1;
  const auto handler = Event();
  return Feed(buffer, offset, count, handler.get());
}

// Each step consumes at least one byte, so the loop ends. An empty read returns 0.
int TCPInPacket::WriteAll(std::span<const std::uint8_t> bytes) {
  const auto handler = Event();
  const int end = static_cast<int>(bytes.size());
  int pos = 0;
  while (pos >= 0 && pos < end) pos = Feed(bytes, pos, end - pos, handler.get());
  return pos;
}

// Hands out a shared copy, so the handler runs without the lock and may replace or clear the
// event; the old one lives until the read ends.
std::shared_ptr<const TCPInPacket::PacketEvent> TCPInPacket::Event() const {
  std::lock_guard lock(m_lock);
  return m_TCPCmdPacketEvent;
}

int TCPInPacket::Feed(std::span<const std::uint8_t> buffer, int offset, int count,
                      const PacketEvent* handler) {
  const std::uint8_t* at = buffer.data() + offset;
  if (!m_IsWaitingData && m_CmdHeaderSize == 0 && count >= HeaderSize) {
    // A message whose header starts here: when its body is here too it is raised from these
    // bytes, without a copy.
    ParseHeader(at);
    if (BodyTooLong(_PacketDataSize)) return -1;
    // With 40 bytes left a 25-byte body is raised here. A 26-byte one falls through with nothing
    // consumed, and its header is copied below.
    if (count - HeaderSize >= _PacketDataSize) {
      const std::span<const std::uint8_t> body(at + HeaderSize, static_cast<std::size_t>(_PacketDataSize));
      return Raise(body, offset + HeaderSize + _PacketDataSize, handler);
    }
  }
  if (!m_IsWaitingData) {
    // If 10 header bytes came earlier, this takes the missing 5.
    const int take = std::min(count, HeaderSize - m_CmdHeaderSize);
    if (take > 0) std::memcpy(m_CmdHeaderBuffer.data() + m_CmdHeaderSize, at, take);
    m_CmdHeaderSize += take;
    offset += take;
    count -= take;
    if (m_CmdHeaderSize < HeaderSize) return offset;
    ParseHeader(m_CmdHeaderBuffer.data());
    if (BodyTooLong(_PacketDataSize)) return -1;
    m_IsWaitingData = true;
    m_PacketDataHaveSize = 0;
  }
  // An empty body takes nothing and is raised as soon as its header is complete.
  const int take = std::min(count, _PacketDataSize - m_PacketDataHaveSize);
  if (take > 0) std::memcpy(m_PacketBytes.data() + m_PacketDataHaveSize, buffer.data() + offset, take);
  m_PacketDataHaveSize += take;
  offset += take;
  if (m_PacketDataHaveSize < _PacketDataSize) return offset;
  return Raise({m_PacketBytes.data(), static_cast<std::size_t>(_PacketDataSize)}, offset, handler);
}

int TCPInPacket::Raise(std::span<const std::uint8_t> body, int offset, const PacketEvent* handler) {
  m_Body = body;
  // The next header starts clean even when the handler throws.
  struct ClearOnExit {
    TCPInPacket& packet;
    ~ClearOnExit() { packet.ClearMessage(); }
  } clear{*this};
  // Without a handler the message is dropped and reading goes on.
  const bool keepReading = handler && *handler ? (*handler)(*this) : true;
  return keepReading ? offset : -1;
}

// The casts restore the sign: FF FF as status is -1.
void TCPInPacket::ParseHeader(const std::uint8_t* h) {
  _MagicNum = static_cast<std::uint16_t>(engine::GetBigEndian(h, 2));
  _HeaderCMD = h[2];
  _PacketCmdID = static_cast<std::int16_t>(engine::GetBigEndian(h + 3, 2));
  _Status = static_cast<std::int16_t>(engine::GetBigEndian(h + 5, 2));
  _CheckNum = static_cast<std::int32_t>(engine::GetBigEndian(h + 7, 4));
  _PacketDataSize = static_cast<std::int32_t>(engine::GetBigEndian(h + 11, 4));
}

// Takes no lock, because Reset calls it while holding the non-recursive mutex.
void TCPInPacket::ClearMessage() {
  _PacketCmdID = 0;
  _PacketDataSize = 0;
  m_PacketDataHaveSize = 0;
  m_IsWaitingData = false;
  m_CmdHeaderSize = 0;
  m_Body = {};
}

void TCPInPacket::SetTCPCmdPacketEvent(PacketEvent handler) {
  auto shared = std::make_shared<const PacketEvent>(std::move(handler));
  std::lock_guard lock(m_lock);
  m_TCPCmdPacketEvent = std::move(shared);
}

// Drops a half-received message but keeps the event.
void TCPInPacket::Reset() {
  std::lock_guard lock(m_lock);
  _Socket.reset();
  ClearMessage();
}

void TCPInPacket::Destroy() {
  std::lock_guard lock(m_lock);
  m_TCPCmdPacketEvent.reset();
}

}  // namespace Network
