// One outgoing packet: a 13-byte big-endian header followed by the body.
//
//   offset 0  u16 magic 0xBAFC
//          2  u8  flags (0x08 body zlib-compressed, 0x10 body enciphered)
//          3  i16 command id
//          5  i32 check number (always 0)
//          9  i32 body length (header not counted)
//         13  body
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Network {

class TCPOutPacketPool;

class TCPOutPacket {
 public:
  static constexpr int HeaderSize = 13;
  static constexpr std::uint16_t MagicNumber = 0xBAFC;
  static constexpr std::uint8_t ZipFlag = 0x08;
  static constexpr std::uint8_t EncryptFlag = 0x10;

  // A packet from the pool holding the UTF-8 bytes of the text as its body (no byte-order mark).
  static std::unique_ptr<TCPOutPacket> MakeTCPOutPacket(TCPOutPacketPool& pool, std::string_view data,
                                                        int cmd, bool f_zip);
  // A packet from the pool holding data[offset, offset + length) as its body. A range outside the
  // data throws engine::IndexOutOfRangeException.
  static std::unique_ptr<TCPOutPacket> MakeTCPOutPacket(TCPOutPacketPool& pool,
                                                        std::span<const std::uint8_t> data, int offset,
                                                        int length, int cmd, bool f_zip);

  // Copies the body behind a fresh header and writes the header. False (packet unchanged) when the
  // packet already holds bytes. A range outside the buffer throws engine::IndexOutOfRangeException.
  bool FinalWriteData(std::span<const std::uint8_t> buffer, int offset, int count, bool p_zip);
  // Writes the 13 header bytes from the fields.
  void Final(bool p_zip, bool p_encrypt);
  // Clears the bytes, the command id and the body length (the packet can be reused).
  void Reset();
  // Reset, and lets go of Tag.
  void Dispose();

  const std::vector<std::uint8_t>& PacketBytes() const { return m_PacketBytes; }
  std::uint16_t MagicNum() const { return _MagicNum; }
  std::uint8_t HeaderCMD() const { return _HeaderCMD; }
  std::int16_t PacketCmdID() const { return _PacketCmdID; }
  void SetPacketCmdID(int cmd) { _PacketCmdID = static_cast<std::int16_t>(cmd); }
  std::int32_t CheckNum() const { return _CheckNum; }
  int BodySize() const { return _PacketDataSize; }
  // Header plus body: the bytes on the wire.
  int PacketDataSize() const { return HeaderSize + _PacketDataSize; }
  // The bytes to send (header plus body).
  int LastLength() const { return m_lastLength; }

  std::any Tag;  // free reference for the sender; cleared by Dispose

 private:
  std::vector<std::uint8_t> m_PacketBytes;  // header plus body, exactly 13 + body length bytes
  std::uint16_t _MagicNum = MagicNumber;    // 0xBAFC
  std::uint8_t _HeaderCMD = 0;              // flags as last written by Final
  std::int16_t _PacketCmdID = 0;            // command id
  std::int32_t _CheckNum = 0;               // always 0
  std::int32_t _PacketDataSize = 0;         // body length
  int m_lastLength = 0;                     // 13 + body length once written
};

}  // namespace Network
