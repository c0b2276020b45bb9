/*
 * Checks how TCPInPacket cuts a byte stream back into messages. Packet builds one message by hand,
 * Join strings several together, and Receiver feeds them in piece by piece and keeps what the
 * handler is given. The header takes 15 bytes: magic and flags 3, command 2, status 2, check
 * number 4, body length 4. The tests vary where reads are cut, the announced length and the
 * handler's answer.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "net/proto/TCPInPacket.h"
#include "tests/net/proto/WireBytes.h"

namespace {

using Network::TCPInPacket;
using wiretest::FromHex;

// Command and status are signed, so 16-bit values from 0x8000 up come back negative. The body is a
// copy, because the packet's own view may point into the bytes of a read.
struct Message {
  int cmd;
  int status;
  std::vector<std::uint8_t> body;
  bool operator==(const Message&) const = default;
};

// The length is passed apart from the body, so a test can announce more than it supplies: length 3
// with body {7} leaves two bytes open.
std::vector<std::uint8_t> Packet(std::uint32_t cmd, std::uint32_t status, std::uint32_t length,
                                 const std::vector<std::uint8_t>& body = {}) {
  // Magic, flags and check number are deliberately not the usual values: nothing tests them.
  std::vector<std::uint8_t> bytes = {0x12, 0x34, 0xFF};
  auto put = [&](std::uint32_t value, int width) {
    for (int i = width - 1; i >= 0; --i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  put(cmd, 2);
  put(status, 2);
  put(0xDEADBEEF, 4);
  put(length, 4);
  bytes.insert(bytes.end(), body.begin(), body.end());
  return bytes;
}

// Records every raised message; the handler's answer decides whether reading goes on.
struct Receiver {
  TCPInPacket packet;
  std::vector<Message> seen;
  bool answer = true;

  Receiver() {
    // The handler keeps the address of this Receiver, so the object must stay where it was built;
    // a copied handler would still write to the old one.
    packet.SetTCPCmdPacketEvent([this](TCPInPacket& p) {
      seen.push_back({p.PacketCmdID(), p.Status(), {p.Body().begin(), p.Body().end()}});
      return answer;
    });
  }

  // Feeds one read the way the TCP client does: call again from the returned position until the
  // read is used up. Returns the last result.
  int Read(const std::vector<std::uint8_t>& bytes) {
    int position = 0;
    const int end = static_cast<int>(bytes.size());
    while (position < end) {
      // The returned position counts from the start of bytes, not from this call's offset; a
      // negative one ends the read at once.
      position = packet.WriteData(bytes, position, end - position);
      if (position < 0) return position;
    }
    return position;
  }
};

std::vector<std::uint8_t> Join(std::initializer_list<std::vector<std::uint8_t>> parts) {
  std::vector<std::uint8_t> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST(TCPInPacket, AssemblesHeaderAndBodySplitOverReads) {
  Receiver r;
  const auto bytes = Packet(1, 0, 4, FromHex("0A 02 68 69"));
  for (std::size_t at = 0; at < bytes.size(); at += 5) {
    std::vector<std::uint8_t> read(bytes.begin() + at, bytes.begin() + std::min(at + 5, bytes.size()));
    EXPECT_EQ(r.Read(read), static_cast<int>(read.size()));
    // Three reads of five bytes complete the header before a single body byte has come, so the
    // packet is still waiting.
    if (at == 10) {
      EXPECT_TRUE(r.packet.IsWaitingData());
    }
  }
  EXPECT_EQ(r.seen, (std::vector<Message>{{1, 0, FromHex("0A 02 68 69")}}));
  EXPECT_FALSE(r.packet.IsWaitingData());
  EXPECT_EQ(r.packet.CmdHeaderSize(), 0);
}

TEST(TCPInPacket, SeveralMessagesInOneReadRaiseInOrder) {
  Receiver r;
  const auto read =
      Join({Packet(10001, 0, 1, {0x2A}), Packet(0xFFFF, 5, 0), Packet(0x8000, 0xFFFE, 2, {1, 2}),
            Packet(3, 0, 3, {7})});  // the last body is still incomplete
  EXPECT_EQ(r.Read(read), static_cast<int>(read.size()));
  EXPECT_EQ(r.seen, (std::vector<Message>{{10001, 0, {0x2A}}, {-1, 5, {}}, {-32768, -2, {1, 2}}}));
  EXPECT_TRUE(r.packet.IsWaitingData());
  EXPECT_EQ(r.packet.PacketDataHaveSize(), 1);
  r.Read({8, 9});
  EXPECT_EQ(r.seen.back(), (Message{3, 0, {7, 8, 9}}));
}

TEST(TCPInPacket, AWholeBodyIsReadFromTheCallersBytesACutOneIsAssembled) {
  TCPInPacket packet;
  std::vector<std::pair<const std::uint8_t*, bool>> raised;  // body start, assembled
  packet.SetTCPCmdPacketEvent([&](TCPInPacket& p) {
    raised.emplace_back(p.Body().data(), p.IsBodyAssembled());
    return true;
  });
  const auto read = Join({Packet(1, 0, 2, {1, 2}), Packet(2, 0, 3, {3})});
  EXPECT_EQ(packet.WriteAll(read), static_cast<int>(read.size()));
  ASSERT_EQ(raised.size(), 1u);
  // A body that lies whole in the read is not copied: the pointer is the caller's own, just past
  // the header. The second body is split one byte to two, so it has to be gathered.
  EXPECT_EQ(raised[0], std::make_pair(read.data() + TCPInPacket::HeaderSize, false));
  const std::vector<std::uint8_t> rest = {4, 5};
  EXPECT_EQ(packet.WriteAll(rest), 2);
  ASSERT_EQ(raised.size(), 2u);
  EXPECT_TRUE(raised[1].second);
}

TEST(TCPInPacket, BodyLengthMustStayBelowTheBuffer) {
  struct Case {
    std::uint32_t length;
    // 131072 (128 * 1024) is the first length refused. The last two values are negative as signed
    // 32-bit numbers and must not slip under the limit.
    bool accepted;
  } const cases[] = {{0, true},           {131071, true},      {131072, false},
                     {0x7FFFFFFF, false}, {0xFFFFFFFF, false}, {0x80000000, false}};
  for (const Case& c : cases) {
    Receiver r;
    const auto header = Packet(2, 0, c.length);
    const std::vector<std::uint8_t> body(c.accepted ? c.length : 16, 0x33);
    const int result = r.Read(Join({header, body}));
    if (c.accepted) {
      EXPECT_EQ(result, static_cast<int>(header.size() + body.size())) << c.length;
      ASSERT_EQ(r.seen.size(), 1u) << c.length;
      EXPECT_EQ(r.seen[0].body, body);
    } else {
      EXPECT_EQ(result, -1) << c.length;
      EXPECT_TRUE(r.seen.empty());
    }
  }
}

TEST(TCPInPacket, HandlerAnswerAndMissingHandler) {
  Receiver refusing;
  refusing.answer = false;
  const auto two = Join({Packet(4, 0, 1, {1}), Packet(5, 0, 1, {2})});
  EXPECT_EQ(refusing.packet.WriteData(two, 0, static_cast<int>(two.size())), -1);
  EXPECT_EQ(refusing.seen.size(), 1u);

  TCPInPacket silent;  // no handler: each message is dropped and reading goes on
  // WriteData stops after one message: each takes 15 + 1 bytes, so the first call returns 16 and
  // the second starts there.
  EXPECT_EQ(silent.WriteData(two, 0, static_cast<int>(two.size())), 16);
  EXPECT_EQ(silent.WriteData(two, 16, 16), 32);
  EXPECT_FALSE(silent.IsWaitingData());

  Receiver destroyed;
  destroyed.packet.Destroy();
  EXPECT_EQ(destroyed.Read(two), 32);
  EXPECT_TRUE(destroyed.seen.empty());

  EXPECT_EQ(silent.WriteData(two, 30, 5), -1);  // range beyond the buffer
}

TEST(TCPInPacket, ResetDropsAPartialMessage) {
  Receiver r;
  r.Read(Packet(6, 0, 10, {1, 2, 3}));
  ASSERT_TRUE(r.packet.IsWaitingData());
  r.packet.Reset();
  // Without the reset, seven bytes of this packet would be taken as the rest of the 10-byte body
  // begun above.
  r.Read(Packet(7, 0, 1, {9}));
  EXPECT_EQ(r.seen, (std::vector<Message>{{7, 0, {9}}}));
}

}  // namespace
