/*
 * Pins the bytes that DataHelper writes and accepts, using protobuf records built at run time from
 * a text descriptor. Encoding cases fill a record through reflection and compare its body with
 * expected hex; round trips go on through compression and back to a record. Decoding cases feed
 * handmade wire bytes and check fields, refusals and captured log lines. The tests share one
 * descriptor pool, and the size cap set through SetMaxUnzipBytes outlasts the call, so the test
 * that changes it puts the default back.
 */
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "net/proto/DataHelper.h"
#include "platform/engine/Debug.h"
#include "tests/net/proto/WireBytes.h"

namespace {

using google::protobuf::Message;
using Network::DataHelper;
using wiretest::FromHex;
using wiretest::ToHex;

// [SECTION] Probe records, built at run time so that the codec is tested apart from the game's own.

constexpr const char* kProbeFile = R"(
  name: "probe.proto" package: "probe" syntax: "proto2"
  enum_type { name: "Kind" value { name: "NONE" number: 0 } value { name: "SOME" number: 1 } }
  message_type {
    name: "Inner"
    field { name: "a" number: 1 label: LABEL_OPTIONAL type: TYPE_INT32 }
  }
  message_type {
    name: "Row"
    field { name: "id" number: 1 label: LABEL_OPTIONAL type: TYPE_INT32 }
    field { name: "kind" number: 2 label: LABEL_OPTIONAL type: TYPE_ENUM type_name: ".probe.Kind" }
    field { name: "marks" number: 3 label: LABEL_REPEATED type: TYPE_INT32 }
    field { name: "big" number: 4 label: LABEL_OPTIONAL type: TYPE_INT64 }
  }
  message_type {
    name: "Probe"
    field { name: "num" number: 1 label: LABEL_OPTIONAL type: TYPE_INT32 }
    field { name: "big" number: 2 label: LABEL_OPTIONAL type: TYPE_INT64 }
    field { name: "flag" number: 3 label: LABEL_OPTIONAL type: TYPE_BOOL }
    field { name: "ratio" number: 4 label: LABEL_OPTIONAL type: TYPE_FLOAT }
    field { name: "text" number: 5 label: LABEL_OPTIONAL type: TYPE_STRING }
    field { name: "blob" number: 6 label: LABEL_OPTIONAL type: TYPE_BYTES }
    field { name: "inner" number: 7 label: LABEL_OPTIONAL type: TYPE_MESSAGE type_name: ".probe.Inner" }
    field { name: "list" number: 8 label: LABEL_REPEATED type: TYPE_INT32 }
    field { name: "items" number: 9 label: LABEL_REPEATED type: TYPE_MESSAGE type_name: ".probe.Inner" }
    field { name: "kind" number: 10 label: LABEL_OPTIONAL type: TYPE_ENUM type_name: ".probe.Kind" }
    field { name: "real" number: 11 label: LABEL_OPTIONAL type: TYPE_DOUBLE }
    field { name: "rows" number: 12 label: LABEL_REPEATED type: TYPE_MESSAGE type_name: ".probe.Row" }
    field { name: "fifteen" number: 15 label: LABEL_OPTIONAL type: TYPE_INT32 }
  }
  message_type {
    name: "Strict"
    field { name: "need" number: 1 label: LABEL_REQUIRED type: TYPE_INT32 }
    field { name: "name" number: 2 label: LABEL_REQUIRED type: TYPE_STRING }
    field { name: "inner" number: 3 label: LABEL_REQUIRED type: TYPE_MESSAGE type_name: ".probe.Inner" }
    field { name: "flag" number: 4 label: LABEL_REQUIRED type: TYPE_BOOL }
    field { name: "opt" number: 5 label: LABEL_OPTIONAL type: TYPE_INT32 }
    field { name: "nested" number: 6 label: LABEL_OPTIONAL type: TYPE_MESSAGE type_name: ".probe.Strict" }
  }
)";

// Turns kProbeFile into message types and hands out empty records of them. The records use
// descriptors and prototypes owned here, so this object has to outlive each record it made.
class Probes {
 public:
  Probes() {
    google::protobuf::FileDescriptorProto file;
    if (!google::protobuf::TextFormat::ParseFromString(kProbeFile, &file))
      throw std::runtime_error("probe file");
    m_pool.BuildFile(file);
  }
  std::unique_ptr<Message> Make(const std::string& name) {
    // The name is the bare one from kProbeFile: "Row" looks up probe.Row. New() gives a separate
    // record that the caller owns, so values set in one case do not reach the next.
    return std::unique_ptr<Message>(
        m_factory.GetPrototype(m_pool.FindMessageTypeByName("probe." + name))->New());
  }

 private:
  google::protobuf::DescriptorPool m_pool;
  // Declared after the pool because it is built from it; members are destroyed in reverse order,
  // so the factory goes first.
  google::protobuf::DynamicMessageFactory m_factory{&m_pool};
};

// Built on first use and kept until the program ends, which outlives the records the tests hold
// locally.
Probes& probes() {
  static Probes p;
  return p;
}

// The name has to be declared in the message's type, since FindFieldByName gives null for others
// and reflection needs a real descriptor.
const google::protobuf::FieldDescriptor* F(const Message& m, const char* name) {
  return m.GetDescriptor()->FindFieldByName(name);
}

// Body bytes without the zlib step.
std::string Encode(const Message& m) {
  // value() throws when EncodeRecord gives no bytes, so a failed encode cannot pass for an empty
  // body.
  return ToHex(DataHelper::EncodeRecord(m).value());
}

void SetA(Message* inner, int value) {
  inner->GetReflection()->SetInt32(inner, F(*inner, "a"), value);
}

using Fill = std::function<void(Message&, const google::protobuf::Reflection&)>;

// [SECTION] Encoding

TEST(DataHelper, EncodesFieldRulesExactly) {
  struct Case {
    const char* what;
    const char* record;
    Fill fill;
    // Expected body as spaced hex; an empty string means that no field is written.
    std::string body;
  };
  // The hex of 121 letters x (0x78), each with a leading space so that it can be joined to the
  // bytes before it.
  std::string longName;
  for (int i = 0; i < 121; ++i) longName += " 78";
  const Case cases[] = {
      {"optional fields holding their defaults", "Probe",
       [](Message& m, auto& r) {
         // A proto2 setter marks the field as present even for its default, so protobuf's own
         // serializer would write 08 00 here. The expected empty body shows that DataHelper drops
         // such optional fields.
         r.SetInt32(&m, F(m, "num"), 0);
         r.SetInt64(&m, F(m, "big"), 0);
         r.SetBool(&m, F(m, "flag"), false);
         r.SetFloat(&m, F(m, "ratio"), 0.0f);
         r.SetString(&m, F(m, "text"), "");
         r.SetEnumValue(&m, F(m, "kind"), 0);
         r.SetDouble(&m, F(m, "real"), 0.0);
       },
       ""},
      // Raw bytes default to null: an empty byte string is a value.
      {"optional empty bytes are written", "Probe",
       [](Message& m, auto& r) { r.SetString(&m, F(m, "blob"), ""); }, "32 00"},
      {"negative zero is the default of a float", "Probe",
       [](Message& m, auto& r) { r.SetFloat(&m, F(m, "ratio"), -0.0f); }, ""},
      {"negative int32 as ten bytes", "Probe", [](Message& m, auto& r) { r.SetInt32(&m, F(m, "num"), -1); },
       "08 FF FF FF FF FF FF FF FF FF 01"},
      {"tag order whatever the order of setting", "Probe",
       [](Message& m, auto& r) {
         // The fields are set from the highest number down, while the expected tags rise: 08, 10,
         // 25, 2A, 78.
         r.SetInt32(&m, F(m, "fifteen"), 1);
         r.SetString(&m, F(m, "text"), "a");
         r.SetFloat(&m, F(m, "ratio"), 1.5f);
         // Bit 40 lies past five groups of seven bits, so the varint is five 80 bytes and then 20
         // (1 << 5).
         r.SetInt64(&m, F(m, "big"), int64_t{1} << 40);
         r.SetInt32(&m, F(m, "num"), 2);
       },
       "08 02 10 80 80 80 80 80 20 25 00 00 C0 3F 2A 01 61 78 01"},
      {"repeated unpacked, zeros kept", "Probe",
       [](Message& m, auto& r) {
         // Each element gets its own tag 40. The zero stays because dropping it would shorten the
         // list, and -1 is sign-extended to 64 bits, which takes ten varint bytes.
         for (int v : {1, 0, -1}) r.AddInt32(&m, F(m, "list"), v);
       },
       "40 01 40 00 40 FF FF FF FF FF FF FF FF FF 01"},
      {"a present nested record is written even when empty", "Probe",
       [](Message& m, auto& r) {
         // MutableMessage makes the nested record present; its a = 0 is dropped inside, which
         // leaves tag 3A with length 0.
         SetA(r.MutableMessage(&m, F(m, "inner")), 0);
         SetA(r.AddMessage(&m, F(m, "items")), 0);
         r.AddMessage(&m, F(m, "items"));
         SetA(r.AddMessage(&m, F(m, "items")), 3);
       },
       "3A 00 4A 00 4A 00 4A 02 08 03"},
      // Records of numbers only are rewritten field by field; these cases hold the same rules.
      {"records of numbers only: zeros left out, repeated zeros kept, long values whole", "Probe",
       [](Message& m, auto& r) {
         for (int id : {0, 300}) {
           Message* row = r.AddMessage(&m, F(m, "rows"));
           const auto& rr = *row->GetReflection();
           rr.SetInt32(row, F(*row, "id"), id);
           rr.SetEnumValue(row, F(*row, "kind"), 0);
           for (int mark : {0, 5}) rr.AddInt32(row, F(*row, "marks"), mark);
           // The first row has big = -1: two marks take 4 bytes and big takes 11, giving length
           // 0F. The second has id 300 (AC 02) and no big, giving 3 + 4 = 07.
           rr.SetInt64(row, F(*row, "big"), id == 0 ? -1 : 0);
         }
         r.SetInt32(&m, F(m, "fifteen"), 0);
       },
       "62 0F 18 00 18 05 20 FF FF FF FF FF FF FF FF FF 01 62 07 08 AC 02 18 00 18 05"},
      {"unknown fields of a record of numbers only stay as they stand", "Probe",
       [](Message& m, auto& r) {
         Message* row = r.AddMessage(&m, F(m, "rows"));
         const auto& rr = *row->GetReflection();
         rr.SetInt32(row, F(*row, "id"), 0);
         rr.SetInt64(row, F(*row, "big"), 7);
         // Number 1 is also the number of id, but this zero sits in the unknown set and is kept as
         // 08 00, while the declared id of 0 is dropped.
         rr.MutableUnknownFields(row)->AddVarint(1, 0);  // a known number after a higher one
         rr.MutableUnknownFields(row)->AddVarint(9, 0);
       },
       "62 06 20 07 08 00 48 00"},
      {"a record of numbers only on its own", "Row",
       [](Message& m, auto& r) {
         r.SetInt32(&m, F(m, "id"), 0);
         r.AddInt32(&m, F(m, "marks"), 0);
         r.SetInt64(&m, F(m, "big"), 0);
       },
       "18 00"},
      {"required fields never set", "Strict", [](Message&, auto&) {}, "08 00 20 00"},
      {"required fields set to zero and empty", "Strict",
       [](Message& m, auto& r) {
         r.SetInt32(&m, F(m, "need"), 0);
         r.SetString(&m, F(m, "name"), "");
         // Merely asking for the mutable record makes it present, so 1A 00 is written. In the case
         // above, name and inner were never set and are left out, while the required number and
         // flag are written as zeros.
         r.MutableMessage(&m, F(m, "inner"));
         r.SetInt32(&m, F(m, "opt"), 0);
       },
       "08 00 12 00 1A 00 20 00"},
      {"required fields inside a nested record", "Strict",
       [](Message& m, auto& r) {
         r.SetInt32(&m, F(m, "need"), 4);
         r.SetBool(&m, F(m, "flag"), true);
         // Nothing is set inside, yet the nested record gets its required zeros, 08 00 and 20 00,
         // and so its length is 4 and not 0.
         r.MutableMessage(&m, F(m, "nested"));
       },
       "08 04 20 01 32 04 08 00 20 00"},
      {"a nested length shrinks below 128 when a default is dropped", "Strict",
       [](Message& m, auto& r) {
         r.SetInt32(&m, F(m, "need"), 1);
         r.SetBool(&m, F(m, "flag"), true);
         Message* nested = r.MutableMessage(&m, F(m, "nested"));
         // The descriptor comes from the outer record, which works because both are of type Strict
         // and share one descriptor.
         r.SetInt32(nested, F(m, "need"), 0);
         r.SetString(nested, F(m, "name"), std::string(121, 'x'));
         r.SetBool(nested, F(m, "flag"), false);
         // With opt written as 28 00 the nested record would take 129 bytes and a two-byte length.
         // Without it the size is 2 + 2 + 121 + 2 = 127, which fits the single byte 7F, so the
         // length has to be worked out after defaults are dropped.
         r.SetInt32(nested, F(m, "opt"), 0);
       },
       "08 01 20 01 32 7F 08 00 12 79" + longName + " 20 00"},
  };
  for (const Case& c : cases) {
    auto record = probes().Make(c.record);
    c.fill(*record, *record->GetReflection());
    // Taken before encoding, so that dropping defaults or filling in required fields cannot alter
    // the caller's record unnoticed.
    const std::string before = record->DebugString();
    EXPECT_EQ(Encode(*record), c.body) << c.what;
    EXPECT_EQ(record->DebugString(), before) << c.what << ": the caller's record changed";
  }
}

TEST(DataHelper, TextAndInt64TravelAsFieldOne) {
  // Starts as true so that the check below proves ObjectToBytes writes the flag even when it does
  // not compress.
  bool zip = true;
  EXPECT_EQ(ToHex(DataHelper::ObjectToBytes(std::string("push"), zip)), "0A 04 70 75 73 68");
  EXPECT_FALSE(zip);
  EXPECT_EQ(ToHex(DataHelper::ObjectToBytes(std::int64_t{-1}, zip)), "08 FF FF FF FF FF FF FF FF FF 01");
  EXPECT_EQ(ToHex(DataHelper::ObjectToBytes(std::int64_t{0}, zip)), "08 00");
  EXPECT_EQ(ToHex(DataHelper::ObjectToBytes(std::string(), zip)), "0A 00");

  Network::TCPOutPacketPool pool;
  auto packet = DataHelper::ObjectToTCPOutPacket(std::string("push"), pool, 500);
  // 500 is 01 F4, high byte first, and the 06 just before the body is the body's length.
  EXPECT_EQ(ToHex(packet->PacketBytes()), "BA FC 00 01 F4 00 00 00 00 00 00 00 06 0A 04 70 75 73 68");

  EXPECT_EQ(DataHelper::BytesToObject<std::string>(FromHex("0A 04 70 75 73 68")), "push");
  EXPECT_EQ(DataHelper::BytesToObject<std::int64_t>(FromHex("08 FF FF FF FF FF FF FF FF FF 01")), -1);
  // An empty body decodes to the default 0 and is not a failure.
  EXPECT_EQ(DataHelper::BytesToObject<std::int64_t>({}), 0);
  // Field 2 (10 05) is skipped, and of the two texts in field 1 the later one wins.
  EXPECT_EQ(DataHelper::BytesToObject<std::string>(FromHex("10 05 0A 01 61 0A 01 62")), "b");
  // The length says 5 but one byte follows, so no value comes back.
  EXPECT_FALSE(DataHelper::BytesToObject<std::string>(FromHex("0A 05 61")).has_value());

  const std::string* none = nullptr;
  // A null pointer gives an empty body, unlike an empty string, which gives 0A 00.
  EXPECT_TRUE(DataHelper::ObjectToBytes(none, zip).empty());
  EXPECT_FALSE(zip);
}

TEST(DataHelper, CompressesLongBodiesOnlyWhenShorter) {
  struct Case {
    const char* what;
    // A text of 253 bytes has a two-byte length, so its body is 1 + 2 + 253 = 256 bytes; one more
    // letter gives 257, the first size here that is compressed.
    std::string text;  // the body is 2A, the length varint and the text
    bool zip;
  };
  // The fixed seed gives the same noise on each run, so whether it shrinks does not vary.
  std::mt19937 random(7);
  std::string noise(300, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  const Case cases[] = {
      {"256 bytes never", std::string(253, 'a'), false},
      {"257 compressible bytes", std::string(254, 'a'), true},
      {"300 bytes that do not shrink", noise, false},
  };
  for (const Case& c : cases) {
    auto record = probes().Make("Probe");
    record->GetReflection()->SetString(record.get(), F(*record, "text"), c.text);
    const std::vector<std::uint8_t> plain = DataHelper::EncodeRecord(*record).value();
    // Starts as the opposite of the expected answer, so a flag left untouched fails the check.
    bool zip = !c.zip;
    const auto body = DataHelper::ObjectToBytes(*record, zip);
    EXPECT_EQ(zip, c.zip) << c.what;
    if (c.zip) {
      EXPECT_LT(body.size(), plain.size()) << c.what;
      EXPECT_EQ(DataHelper::Uncompress(body), plain) << c.what;
    } else {
      EXPECT_EQ(body, plain) << c.what;
    }
    Network::TCPOutPacketPool pool;
    auto packet = DataHelper::ObjectToTCPOutPacket(*record, pool, 3);
    // The header carries 0x08 for a compressed body, and the flag has to agree with the bytes
    // actually packed.
    EXPECT_EQ(packet->HeaderCMD(), c.zip ? 0x08 : 0x00) << c.what;
    EXPECT_EQ(packet->BodySize(), static_cast<int>(body.size())) << c.what;

    auto back = probes().Make("Probe");
    // The same call reads both forms; it is given no flag and has to tell from the bytes whether
    // to inflate.
    ASSERT_TRUE(DataHelper::BytesToObject(body, *back)) << c.what;
    EXPECT_EQ(back->GetReflection()->GetString(*back, F(*back, "text")), c.text) << c.what;
  }
}

// [SECTION] Decoding

TEST(DataHelper, BodiesThatOnlyLookCompressedAreDecodedAsTheyAre) {
  struct Case {
    const char* body;
    // Field 15 as a varint has tag 78, which is also the first byte of a zlib stream. 78 9C 01
    // therefore reads as 0x1C + (1 << 7) = 156, and 78 DA 01 as 0x5A + 128 = 218.
    int fifteen;
  } const cases[] = {{"78 01", 1}, {"78 9C 01", 156}, {"78 DA 01", 218}, {"08 03 78 9C 01", 156}};
  for (const Case& c : cases) {
    engine::LogCapture log;
    auto record = probes().Make("Probe");
    ASSERT_TRUE(DataHelper::BytesToObject(FromHex(c.body), *record)) << c.body;
    EXPECT_EQ(record->GetReflection()->GetInt32(*record, F(*record, "fifteen")), c.fifteen) << c.body;
    // Trying such a body as zlib must not leave an error in the log, since the body is valid as it
    // stands.
    EXPECT_TRUE(log.Entries().empty()) << c.body;
  }
  // Bytes without the zlib start come back from Uncompress as they are; a broken stream with it
  // does not inflate.
  for (const char* plain : {"", "78", "78 01 02", "08 03 78 9C"})
    EXPECT_EQ(DataHelper::Uncompress(FromHex(plain)), FromHex(plain)) << plain;
  // Uncompress gives no bytes for this input, although BytesToObject above decodes the same three
  // bytes as a plain record.
  EXPECT_FALSE(DataHelper::Uncompress(FromHex("78 9C 01")).has_value());
}

TEST(DataHelper, InflatedSizeIsCapped) {
  auto record = probes().Make("Probe");
  record->GetReflection()->SetString(record.get(), F(*record, "text"), std::string(5000, 'z'));
  bool zip = false;
  const auto body = DataHelper::ObjectToBytes(*record, zip);
  ASSERT_TRUE(zip);
  // The size before compression, 1 + 2 + 5000 = 5003 bytes. The cap is inclusive: a body of
  // exactly this size decodes, and a cap one byte lower refuses it.
  const std::size_t inflated = DataHelper::EncodeRecord(*record)->size();

  struct Case {
    std::size_t cap;
    bool decoded;
  } const cases[] = {{inflated, true}, {inflated - 1, false}, {100, false}};
  for (const Case& c : cases) {
    engine::LogCapture log;
    DataHelper::SetMaxUnzipBytes(c.cap);
    auto back = probes().Make("Probe");
    EXPECT_EQ(DataHelper::BytesToObject(body, *back), c.decoded) << c.cap;
    EXPECT_EQ(DataHelper::Uncompress(body).has_value(), c.decoded) << c.cap;
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "inflates to more than"), !c.decoded) << c.cap;
  }
  // The last case leaves the cap at 100, which would make later tests in this process refuse
  // larger bodies.
  DataHelper::SetMaxUnzipBytes(DataHelper::DefaultMaxUnzipBytes);
}

TEST(DataHelper, ABodyIsRefusedBeforeDecodingWhenItHoldsTooManyEntries) {
  constexpr std::size_t kMax = DataHelper::MaxDecodedEntries;
  // Each case repeats one piece of wire bytes; `entries` is what one piece costs.
  struct Case {
    const char* what;
    const char* piece;
    // The group costs 3, one for itself and two for its fields. The enum piece sends 99, which
    // Kind lacks, so proto2 stores it with the unknown fields and repeats pile up. A repeated
    // single number only overwrites itself and costs nothing.
    std::size_t entries;
  } const cases[] = {
      {"empty list records", "4A 00", 1},
      {"list numbers", "40 01", 1},
      {"undeclared fields", "A0 06 01", 1},
      {"list records holding an undeclared field", "4A 03 A0 06 01", 2},
      {"a single record sent again and again", "3A 00", 1},
      {"a declared number with another wire type", "0D 00 00 00 00", 1},
      {"an undeclared group of two fields", "A3 06 08 01 08 01 A4 06", 3},
      {"an enum value", "50 63", 1},
      {"a single number sent again and again (overwritten, free)", "08 01", 0},
  };
  for (const Case& c : cases) {
    const auto piece = FromHex(c.piece);
    // The largest number of pieces within the limit; one more must be refused. A cost of 0 is
    // raised to 1 only to avoid dividing by zero, and then both counts are expected to fit.
    const std::size_t fitting = kMax / std::max<std::size_t>(c.entries, 1);
    for (const std::size_t pieces : {fitting, fitting + 1}) {
      std::vector<std::uint8_t> body;
      for (std::size_t i = 0; i < pieces; ++i) body.insert(body.end(), piece.begin(), piece.end());
      const bool fits = pieces * c.entries <= kMax;
      engine::LogCapture log;
      auto record = probes().Make("Probe");
      // The body is compressed first, so the entries have to be counted in the inflated bytes. The
      // default size cap must leave room for these bodies, or the refusal would come from the cap
      // and the log check below would fail.
      EXPECT_EQ(DataHelper::BytesToObject(DataHelper::Compress(body), *record), fits)
          << c.what << " x" << pieces;
      EXPECT_EQ(log.Contains(engine::LogLevel::Error, "entries, refused"), !fits) << c.what << " x" << pieces;
      if (!fits) {
        // A refusal logs one line only, with no decode error after it.
        EXPECT_EQ(log.Entries().size(), 1u) << c.what;
      }
    }
  }
  // A packed list counts one entry per byte.
  for (const std::size_t bytes : {kMax, kMax + 1}) {
    // 42 is field 8 with a length-delimited payload, the packed form of a list that the probe
    // declares unpacked.
    std::vector<std::uint8_t> body = {0x42};
    for (std::size_t v = bytes;; v >>= 7) {  // the length as a varint
      // Seven bits at a time, lowest first, with the top bit set while more follow: 300 would
      // become AC 02.
      body.push_back(static_cast<std::uint8_t>((v & 0x7F) | (v >= 0x80 ? 0x80 : 0)));
      if (v < 0x80) break;
    }
    // Each added 00 is a complete varint, so the payload holds as many list numbers as bytes.
    body.resize(body.size() + bytes, 0x00);
    auto record = probes().Make("Probe");
    EXPECT_EQ(DataHelper::BytesToObject(body, *record), bytes <= kMax) << bytes;
  }
}

TEST(DataHelper, DecodeKeepsConstructorValuesAndUnknownFields) {
  auto empty = probes().Make("Strict");
  // Required fields that are missing do not make a decode fail; the record just keeps them unset.
  ASSERT_TRUE(DataHelper::BytesToObject({}, *empty));
  EXPECT_EQ(empty->GetReflection()->GetInt32(*empty, F(*empty, "need")), 0);
  EXPECT_FALSE(empty->GetReflection()->HasField(*empty, F(*empty, "inner")));
  EXPECT_FALSE(empty->GetReflection()->HasField(*empty, F(*empty, "name")));

  auto partial = probes().Make("Strict");
  ASSERT_TRUE(DataHelper::BytesToObject(FromHex("28 07"), *partial));  // only the optional field
  EXPECT_EQ(partial->GetReflection()->GetInt32(*partial, F(*partial, "opt")), 7);

  // Known fields, then fields the record does not declare (a varint, a text, a fixed32, a group-free
  // nested blob): all survive a decode and a re-encode.
  const auto incoming =
      FromHex("08 05 2A 02 68 69 A0 01 2A AA 01 03 61 62 63 B5 01 01 02 03 04 FA 01 02 08 01");
  auto record = probes().Make("Probe");
  ASSERT_TRUE(DataHelper::BytesToObject(incoming, *record));
  EXPECT_EQ(record->GetReflection()->GetInt32(*record, F(*record, "num")), 5);
  EXPECT_EQ(Encode(*record), ToHex(incoming));
  // They stay behind the known fields when a known one is dropped for holding its default.
  record->GetReflection()->SetInt32(record.get(), F(*record, "num"), 0);
  // subspan(2) cuts off 08 05, the bytes of num; what follows must come out unchanged, known text
  // first.
  EXPECT_EQ(Encode(*record), ToHex(std::span(incoming).subspan(2)));

  // A field that occurs twice keeps the last value; a text with a default value is not re-sent.
  ASSERT_TRUE(DataHelper::BytesToObject(FromHex("08 05 08 00 2A 00"), *record));
  // The later 08 00 replaces the 5, and both fields then hold defaults. The unknown fields of the
  // earlier decode are gone too, so decoding into a used record replaces its content and does not
  // merge.
  EXPECT_EQ(Encode(*record), "");
}

TEST(DataHelper, FailedDecodeGivesNoRecordAndALogLine) {
  // The second body has wire type 7, which does not exist, and the last has field number 0, which
  // protobuf forbids.
  const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
      {"truncated text", FromHex("2A 05 61")},
      {"bad wire type", FromHex("0F 01")},
      {"truncated varint", FromHex("08 FF FF")},
      {"zero tag", FromHex("00 01")},
  };
  for (const auto& [what, body] : cases) {
    engine::LogCapture log;
    auto record = probes().Make("Probe");
    EXPECT_FALSE(DataHelper::BytesToObject(body, *record)) << what;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot decode probe.Probe")) << what;
  }
  engine::LogCapture log;
  const auto body = FromHex("0A 04 70 75 73 68");
  // A start of 4 and a length of 3 end at 7, past the six bytes, so the range is refused and
  // logged.
  EXPECT_FALSE(DataHelper::BytesToObject<std::string>(body, 4, 3).has_value());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "outside 6 bytes"));
  EXPECT_EQ(DataHelper::BytesToObject<std::string>(body, 0, 6), "push");
}

}  // namespace
