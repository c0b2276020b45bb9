#include "TCPOutPacket.h"

#include <algorithm>
#include <string>

#include "TCPOutPacketPool.h"
#include "platform/engine/BigEndian.h"
#include "platform/engine/EngineException.h"

namespace Network {
namespace {

void CheckRange(std::size_t size, int offset, int count) {
  if (offset < 0 || count < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(count) > size) {
    throw engine::IndexOutOfRangeException("packet body range " + std::to_string(offset) + "+" +
                                           std::to_string(count) + " outside " + std::to_string(size) +
                                           " bytes");
  }
}

}  // namespace

std::unique_ptr<TCPOutPacket> TCPOutPacket::MakeTCPOutPacket(TCPOutPacketPool& pool, std::string_view data,
                                                             int cmd, bool f_zip) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
  return MakeTCPOutPacket(pool, std::span<const std::uint8_t>(bytes, data.size()), 0,
                          static_cast<int>(data.size()), cmd, f_zip);
}

std::unique_ptr<TCPOutPacket> TCPOutPacket::MakeTCPOutPacket(TCPOutPacketPool& pool,
                                                             std::span<const std::uint8_t> data, int offset,
                                                             int length, int cmd, bool f_zip) {
  CheckRange(data.size(), offset, length);
  std::unique_ptr<TCPOutPacket> packet = pool.Pop();
  packet->SetPacketCmdID(cmd);
  packet->FinalWriteData(data, offset, length, f_zip);
  return packet;
}

bool TCPOutPacket::FinalWriteData(std::span<const std::uint8_t> buffer, int offset, int count, bool p_zip) {
  if (!m_PacketBytes.empty()) return false;
  CheckRange(buffer.size(), offset, count);
  m_PacketBytes.resize(static_cast<std::size_t>(HeaderSize) + static_cast<std::size_t>(count));
  std::copy_n(buffer.begin() + offset, count, m_PacketBytes.begin() + HeaderSize);
  _PacketDataSize = count;
  Final(p_zip, false);
  return true;
}

void TCPOutPacket::Final(bool p_zip, bool p_encrypt) {
  if (m_PacketBytes.size() < static_cast<std::size_t>(HeaderSize)) m_PacketBytes.resize(HeaderSize);
  _HeaderCMD = static_cast<std::uint8_t>((p_zip ? ZipFlag : 0) | (p_encrypt ? EncryptFlag : 0));
  std::uint8_t* header = m_PacketBytes.data();
  engine::PutBigEndian(header, _MagicNum, 2);
  header[2] = _HeaderCMD;
  engine::PutBigEndian(header + 3, static_cast<std::uint16_t>(_PacketCmdID), 2);
  engine::PutBigEndian(header + 5, static_cast<std::uint32_t>(_CheckNum), 4);
  engine::PutBigEndian(header + 9, static_cast<std::uint32_t>(_PacketDataSize), 4);
  m_lastLength = HeaderSize + _PacketDataSize;
}

void TCPOutPacket::Reset() {
  m_PacketBytes.clear();
  _PacketCmdID = 0;
  _PacketDataSize = 0;
  m_lastLength = 0;
}

void TCPOutPacket::Dispose() {
  Reset();
  Tag.reset();
}

}  // namespace Network
