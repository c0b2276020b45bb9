/*
 * Pins the bytes of an outgoing packet and the reuse of packets through their pool. A packet is a
 * 13-byte header (magic 2, flags 1, command 2, four bytes that stay zero here, body length 4)
 * followed by the body. FinalWriteData puts the body in, Final follows with the zip and encrypt
 * flags, and a popped packet starts empty so that it can be written again.
 */
#include <gtest/gtest.h>

#include "net/proto/TCPOutPacket.h"
#include "net/proto/TCPOutPacketPool.h"
#include "platform/engine/EngineException.h"
#include "tests/net/proto/WireBytes.h"

namespace {

using Network::TCPOutPacket;
using Network::TCPOutPacketPool;
using wiretest::FromHex;
using wiretest::ToHex;

TEST(TCPOutPacket, PingTextPacketIsHeaderAndRawText) {
  TCPOutPacketPool pool;
  auto packet = TCPOutPacket::MakeTCPOutPacket(pool, "ping", 0, false);
  EXPECT_EQ(ToHex(packet->PacketBytes()), "BA FC 00 00 00 00 00 00 00 00 00 00 04 70 69 6E 67");
  EXPECT_EQ(packet->LastLength(), 17);
  EXPECT_EQ(packet->PacketDataSize(), 17);
  EXPECT_EQ(packet->BodySize(), 4);
}

// zip sets 0x08 and encrypt 0x10, together 0x18. Command -2 goes out as its low 16 bits, FF FE,
// and length 300 as 01 2C. The body is expected unchanged: the flags alone do not transform it.
TEST(TCPOutPacket, HeaderIsBigEndianWithFlagsFromFinal) {
  struct Case {
    bool zip, encrypt;
    int cmd;
    const char* header;
  } const cases[] = {
      {false, false, 201, "BA FC 00 00 C9 00 00 00 00 00 00 01 2C"},
      {true, false, 0x1234, "BA FC 08 12 34 00 00 00 00 00 00 01 2C"},
      {false, true, -2, "BA FC 10 FF FE 00 00 00 00 00 00 01 2C"},
      {true, true, 19999, "BA FC 18 4E 1F 00 00 00 00 00 00 01 2C"},
  };
  const std::vector<std::uint8_t> body(300, 0x55);
  for (const Case& c : cases) {
    TCPOutPacket packet;
    packet.SetPacketCmdID(c.cmd);
    ASSERT_TRUE(packet.FinalWriteData(body, 0, 300, c.zip));
    packet.Final(c.zip, c.encrypt);
    const std::vector<std::uint8_t>& bytes = packet.PacketBytes();
    ASSERT_EQ(bytes.size(), 313u);
    EXPECT_EQ(ToHex(std::span(bytes).first(13)), c.header) << c.cmd;
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 13, bytes.end()), body);
  }
}

TEST(TCPOutPacket, FinalWriteDataTakesARangeOnceOnly) {
  const auto data = FromHex("01 02 03 04 05");
  TCPOutPacket packet;
  ASSERT_TRUE(packet.FinalWriteData(data, 1, 3, false));
  EXPECT_EQ(ToHex(packet.PacketBytes()), "BA FC 00 00 00 00 00 00 00 00 00 00 03 02 03 04");
  EXPECT_FALSE(packet.FinalWriteData(data, 0, 5, true));
  EXPECT_EQ(ToHex(packet.PacketBytes()), "BA FC 00 00 00 00 00 00 00 00 00 00 03 02 03 04");
  // Offset 3 with count 3 ends at 6, past the five bytes. Each throwing call gets a new packet,
  // since a packet takes its body only once.
  EXPECT_THROW(TCPOutPacket().FinalWriteData(data, 3, 3, false), engine::IndexOutOfRangeException);
  EXPECT_THROW(TCPOutPacket().FinalWriteData(data, -1, 2, false), engine::IndexOutOfRangeException);
}

TEST(TCPOutPacketPool, PopsPooledPacketsClearedAndRejectsNull) {
  TCPOutPacketPool pool(5);
  auto first = TCPOutPacket::MakeTCPOutPacket(pool, "replay", 201, false);
  first->Tag = 7;
  // Kept to recognise the object after the pool has taken ownership.
  TCPOutPacket* const raw = first.get();
  pool.Push(std::move(first));
  EXPECT_EQ(pool.Count(), 1u);

  auto again = pool.Pop();
  EXPECT_EQ(again.get(), raw);
  EXPECT_EQ(pool.Count(), 0u);
  EXPECT_TRUE(again->PacketBytes().empty());
  EXPECT_EQ(again->PacketCmdID(), 0);
  EXPECT_EQ(again->BodySize(), 0);
  // A popped packet accepts a body again, although it was written before.
  EXPECT_TRUE(again->FinalWriteData(FromHex("AA"), 0, 1, false));
  again->Dispose();
  EXPECT_FALSE(again->Tag.has_value());
  // The pool is empty by now, and Pop still gives a packet.
  EXPECT_EQ(pool.Pop()->MagicNum(), 0xBAFC);

  try {
    pool.Push(nullptr);
    FAIL() << "a null item was pooled";
  } catch (const engine::NullReferenceException& e) {
    EXPECT_STREQ(e.what(), "添加到TCPOutPacketPool 的item不能是空(null)");
  }
  EXPECT_EQ(pool.Count(), 0u);
}

}  // namespace
