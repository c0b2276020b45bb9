#include "TCPInPacket.h"

#include <algorithm>
#include <cstring>

#include "TCPCmdPacketSize.h"
#include "platform/engine/BigEndian.h"

namespace Network {

TCPInPacket::TCPInPacket() : m_PacketBytes(TCPCmdPacketSize::MAX_SIZE) {}

int TCPInPacket::WriteData(std::span<const std::uint8_t> buffer, int offset, int count) {
  if (offset < 0 || count < 0 ||
      static_cast<std::size_t>(offset) + static_cast<std::size_t>(count) > buffer.size())
    return -1;
  if (!m_IsWaitingData) {
    const int take = std::min(count, HeaderSize - m_CmdHeaderSize);
    if (take > 0) std::memcpy(m_CmdHeaderBuffer.data() + m_CmdHeaderSize, buffer.data() + offset, take);
    m_CmdHeaderSize += take;
    offset += take;
    count -= take;
    if (m_CmdHeaderSize < HeaderSize) return offset;
    ParseHeader();
    // The length is read as unsigned: a negative one is as much too long as 131072 and more.
    if (static_cast<std::uint32_t>(_PacketDataSize) >= static_cast<std::uint32_t>(TCPCmdPacketSize::MAX_SIZE))
      return -1;
    m_IsWaitingData = true;
    m_PacketDataHaveSize = 0;
  }
  const int take = std::min(count, _PacketDataSize - m_PacketDataHaveSize);
  if (take > 0) std::memcpy(m_PacketBytes.data() + m_PacketDataHaveSize, buffer.data() + offset, take);
  m_PacketDataHaveSize += take;
  offset += take;
  if (m_PacketDataHaveSize < _PacketDataSize) return offset;

  std::shared_ptr<const PacketEvent> handler;
  {
    std::lock_guard lock(m_lock);
    handler = m_TCPCmdPacketEvent;
  }
  // The next header starts clean even when the handler throws.
  struct ClearOnExit {
    TCPInPacket& packet;
    ~ClearOnExit() { packet.ClearMessage(); }
  } clear{*this};
  const bool keepReading = handler && *handler ? (*handler)(*this) : true;
  return keepReading ? offset : -1;
}

void TCPInPacket::ParseHeader() {
  const std::uint8_t* h = m_CmdHeaderBuffer.data();
  _MagicNum = static_cast<std::uint16_t>(engine::GetBigEndian(h, 2));
  _HeaderCMD = h[2];
  _PacketCmdID = static_cast<std::int16_t>(engine::GetBigEndian(h + 3, 2));
  _Status = static_cast<std::int16_t>(engine::GetBigEndian(h + 5, 2));
  _CheckNum = static_cast<std::int32_t>(engine::GetBigEndian(h + 7, 4));
  _PacketDataSize = static_cast<std::int32_t>(engine::GetBigEndian(h + 11, 4));
}

void TCPInPacket::ClearMessage() {
  _PacketCmdID = 0;
  _PacketDataSize = 0;
  m_PacketDataHaveSize = 0;
  m_IsWaitingData = false;
  m_CmdHeaderSize = 0;
}

void TCPInPacket::SetTCPCmdPacketEvent(PacketEvent handler) {
  auto shared = std::make_shared<const PacketEvent>(std::move(handler));
  std::lock_guard lock(m_lock);
  m_TCPCmdPacketEvent = std::move(shared);
}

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
