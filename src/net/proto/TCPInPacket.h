// Reassembles incoming packets from the received byte stream: a 15-byte big-endian header
//
//   offset 0  u16 magic      (kept, not tested)
//          2  u8  flags      (kept, not tested; compression is detected from the body)
//          3  i16 command id
//          5  i16 status     (0 or less success, 1 and more an error code)
//          7  i32 check number (kept, not tested)
//         11  i32 body length, below 131072
//         15  body
//
// followed by the body, and raises the packet event once per complete message.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Network {

class TCPInPacket {
 public:
  static constexpr int HeaderSize = 15;
  // Raised once per complete message. A body that lies whole in the caller's bytes is read from
  // there (valid as long as those bytes); one assembled across calls is in the packet's buffer
  // (IsBodyAssembled) and valid only during the call. Returning false stops reception
  // (WriteData returns -1).
  using PacketEvent = std::function<bool(TCPInPacket&)>;

  TCPInPacket();

  // Feeds count received bytes of buffer from offset. Consumes at most one message: returns the
  // position after the consumed bytes, or -1 when a header announces a body of 131072 bytes or
  // more, when the event returned false, or when the range lies outside the buffer. The caller
  // calls again from the returned position until its read is used up.
  int WriteData(std::span<const std::uint8_t> buffer, int offset, int count);
  // Feeds a whole read, every message of it: bytes.size(), or -1 as WriteData. The event is
  // looked up once for the read.
  int WriteAll(std::span<const std::uint8_t> bytes);

  // Sets the event (under the packet's lock).
  void SetTCPCmdPacketEvent(PacketEvent handler);
  // Clears the socket, the header fields, the lengths and the waiting state (under the lock).
  void Reset();
  void Dispose() { Reset(); }
  // Clears the event (under the lock).
  void Destroy();

  std::uint16_t MagicNum() const { return _MagicNum; }
  std::uint8_t HeaderCMD() const { return _HeaderCMD; }
  std::int16_t PacketCmdID() const { return _PacketCmdID; }
  std::int16_t Status() const { return _Status; }
  std::int32_t CheckNum() const { return _CheckNum; }
  std::int32_t PacketDataSize() const { return _PacketDataSize; }
  int PacketDataHaveSize() const { return m_PacketDataHaveSize; }
  bool IsWaitingData() const { return m_IsWaitingData; }
  int CmdHeaderSize() const { return m_CmdHeaderSize; }
  // The body of the message being raised (PacketDataSize bytes).
  std::span<const std::uint8_t> Body() const { return m_Body; }
  // The body being raised was assembled in the packet's buffer (not read from the caller's bytes).
  bool IsBodyAssembled() const { return m_Body.data() == m_PacketBytes.data(); }

  std::any _Socket;  // the connection this packet reads for; set by its owner, cleared by Reset

 private:
  // One step of WriteData with the event already looked up.
  int Feed(std::span<const std::uint8_t> buffer, int offset, int count, const PacketEvent* handler);
  // Reads the header fields from 15 bytes.
  void ParseHeader(const std::uint8_t* h);
  // Raises the message whose body is `body`, then clears it for the next header.
  int Raise(std::span<const std::uint8_t> body, int offset, const PacketEvent* handler);
  void ClearMessage();
  std::shared_ptr<const PacketEvent> Event() const;

  std::vector<std::uint8_t> m_PacketBytes;  // body buffer, 131072 bytes, reused
  std::span<const std::uint8_t> m_Body;     // body of the message being raised
  std::uint16_t _MagicNum = 0;              // header fields of the current message
  std::uint8_t _HeaderCMD = 0;
  std::int16_t _PacketCmdID = 0;
  std::int16_t _Status = 0;
  std::int32_t _CheckNum = 0;
  std::int32_t _PacketDataSize = 0;
  int m_PacketDataHaveSize = 0;                              // body bytes received so far
  bool m_IsWaitingData = false;                              // header complete, body pending
  std::array<std::uint8_t, HeaderSize> m_CmdHeaderBuffer{};  // header bytes being assembled
  int m_CmdHeaderSize = 0;                                   // header bytes received so far
  std::shared_ptr<const PacketEvent> m_TCPCmdPacketEvent;    // swapped under m_lock, called outside it
  mutable std::mutex m_lock;
};

}  // namespace Network
