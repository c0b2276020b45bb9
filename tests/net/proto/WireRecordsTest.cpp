// Every wire record of every namespace through the codec, found by reflection over the
// generated records, plus the codec's rules on a few real records.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/unknown_field_set.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/proto/DataHelper.h"
#include "net/proto/activity.pb.h"
#include "net/proto/alliance.pb.h"
#include "net/proto/common.pb.h"
#include "net/proto/db.pb.h"
#include "net/proto/fight.pb.h"
#include "net/proto/map.pb.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "net/proto/world.pb.h"
#include "tests/net/proto/WireBytes.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using google::protobuf::UnknownField;
using google::protobuf::UnknownFieldSet;
using Network::DataHelper;
using wiretest::FromHex;
using wiretest::ToHex;

// One record of each namespace; naming it links the namespace's generated file into the test.
std::vector<const FileDescriptor*> NamespaceFiles() {
  return {activity::ActivityInfo::descriptor()->file(), alliance::AllianceInfo::descriptor()->file(),
          common::Position::descriptor()->file(),       db::HeroInfo::descriptor()->file(),
          fight::FightReport::descriptor()->file(),     map::MapInfo::descriptor()->file(),
          request::LoginReq::descriptor()->file(),      response::LoginResponse::descriptor()->file(),
          world::MarchInfo::descriptor()->file()};
}

void AddWithNested(const Descriptor* type, std::vector<const Descriptor*>& out) {
  out.push_back(type);
  for (int i = 0; i < type->nested_type_count(); ++i) AddWithNested(type->nested_type(i), out);
}

std::vector<const Descriptor*> AllRecordTypes() {
  std::vector<const Descriptor*> types;
  for (const FileDescriptor* file : NamespaceFiles())
    for (int i = 0; i < file->message_type_count(); ++i) AddWithNested(file->message_type(i), types);
  return types;
}

// GetPrototype gives the shared, read-only instance of the type; New makes a fresh record from it,
// which the caller owns.
std::unique_ptr<Message> NewRecord(const Descriptor* type) {
  return std::unique_ptr<Message>(
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

// Sets one value of a field that differs from its default: negative numbers (ten-byte varints),
// numbers beyond 32 bits, texts, raw bytes and the last enumeration member.
void SetValue(Message& record, const FieldDescriptor& field, int salt, int depth);

// Works in turn with SetValue, which calls back here for nested records with depth + 1. The limit
// ends types that contain themselves: records at depths 0 to 2 get their nested records, those at
// depth 3 only plain fields. A repeated field gets two elements, so that its repeated tag shows.
void Fill(Message& record, int depth) {
  const Descriptor& type = *record.GetDescriptor();
  for (int i = 0; i < type.field_count(); ++i) {
    const FieldDescriptor& field = *type.field(i);
    if (field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && depth >= 3) continue;
    const int count = field.is_repeated() ? 2 : 1;
    for (int n = 0; n < count; ++n) SetValue(record, field, n, depth);
  }
}

void SetValue(Message& record, const FieldDescriptor& field, int salt, int depth) {
  const Reflection& r = *record.GetReflection();
  // Field 3 gets 22, and 23 for a second element, so neighbouring fields and elements hold
  // different numbers and a mix-up shows in the bytes. Field numbers start at 1, so v is at least
  // 8 and never zero.
  const int v = field.number() * 7 + salt + 1;
  const bool add = field.is_repeated();
  switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      add ? r.AddInt32(&record, &field, -v) : r.SetInt32(&record, &field, -v);
      break;
    case FieldDescriptor::CPPTYPE_INT64:
      add ? r.AddInt64(&record, &field, (int64_t{1} << 40) + v)
          : r.SetInt64(&record, &field, (int64_t{1} << 40) + v);
      break;
    case FieldDescriptor::CPPTYPE_UINT32:
      add ? r.AddUInt32(&record, &field, v) : r.SetUInt32(&record, &field, v);
      break;
    case FieldDescriptor::CPPTYPE_UINT64:
      add ? r.AddUInt64(&record, &field, v) : r.SetUInt64(&record, &field, v);
      break;
    case FieldDescriptor::CPPTYPE_FLOAT:
      add ? r.AddFloat(&record, &field, v + 0.25f) : r.SetFloat(&record, &field, v + 0.25f);
      break;
    case FieldDescriptor::CPPTYPE_DOUBLE:
      add ? r.AddDouble(&record, &field, v - 0.5) : r.SetDouble(&record, &field, v - 0.5);
      break;
    case FieldDescriptor::CPPTYPE_BOOL:
      add ? r.AddBool(&record, &field, true) : r.SetBool(&record, &field, true);
      break;
    case FieldDescriptor::CPPTYPE_ENUM: {
      const auto* value = field.enum_type()->value(field.enum_type()->value_count() - 1);
      add ? r.AddEnum(&record, &field, value) : r.SetEnum(&record, &field, value);
      break;
    }
    case FieldDescriptor::CPPTYPE_STRING: {
      // The length is given because the literal starts with a zero byte, which would otherwise end
      // it. 0xFF never occurs in valid UTF-8, so these bytes cannot pass for text.
      const std::string text = field.type() == FieldDescriptor::TYPE_BYTES ? std::string("\0\xff", 2)
                                                                           : "t" + std::to_string(v) + "é";
      add ? r.AddString(&record, &field, text) : r.SetString(&record, &field, text);
      break;
    }
    case FieldDescriptor::CPPTYPE_MESSAGE:
      Fill(add ? *r.AddMessage(&record, &field) : *r.MutableMessage(&record, &field), depth + 1);
      break;
  }
}

// The fields of a body as an independent parser sees them.
std::unique_ptr<UnknownFieldSet> Parse(const std::vector<std::uint8_t>& body) {
  // Without a schema each tag becomes an unknown field, in the order of the body, so the check
  // does not lean on the codec's own decoder. EXPECT is used because ASSERT works only in
  // functions that return void.
  auto fields = std::make_unique<UnknownFieldSet>();
  EXPECT_TRUE(fields->ParseFromArray(body.data(), static_cast<int>(body.size())));
  return fields;
}

// Sets every single number, flag, enumeration and text explicitly to its default.
void SetDefaults(Message& record) {
  // A field that was set counts as present even at its default, so this record differs from a
  // blank one in memory while its wire form must be the same.
  const Reflection& r = *record.GetReflection();
  const Descriptor& type = *record.GetDescriptor();
  for (int i = 0; i < type.field_count(); ++i) {
    const FieldDescriptor& f = *type.field(i);
    if (f.is_repeated()) continue;
    switch (f.cpp_type()) {
      case FieldDescriptor::CPPTYPE_INT32: r.SetInt32(&record, &f, f.default_value_int32()); break;
      case FieldDescriptor::CPPTYPE_INT64: r.SetInt64(&record, &f, f.default_value_int64()); break;
      case FieldDescriptor::CPPTYPE_UINT32: r.SetUInt32(&record, &f, f.default_value_uint32()); break;
      case FieldDescriptor::CPPTYPE_UINT64: r.SetUInt64(&record, &f, f.default_value_uint64()); break;
      case FieldDescriptor::CPPTYPE_FLOAT: r.SetFloat(&record, &f, f.default_value_float()); break;
      case FieldDescriptor::CPPTYPE_DOUBLE: r.SetDouble(&record, &f, f.default_value_double()); break;
      case FieldDescriptor::CPPTYPE_BOOL: r.SetBool(&record, &f, f.default_value_bool()); break;
      case FieldDescriptor::CPPTYPE_ENUM: r.SetEnum(&record, &f, f.default_value_enum()); break;
      case FieldDescriptor::CPPTYPE_STRING:
        // Raw bytes default to null, so setting them to empty bytes would be a value.
        if (!f.is_required() && f.type() != FieldDescriptor::TYPE_BYTES)
          r.SetString(&record, &f, f.default_value_string());
        break;
      // Nested records stay unset: a present one is a value of its own, even with nothing in it.
      case FieldDescriptor::CPPTYPE_MESSAGE: break;
    }
  }
}

TEST(WireRecords, AnEmptyReplayIsWritten) {
  world::WorldMarchReq march;
  march.set_replaydata("");
  // The tag 8A 01 is 138, that is 17 * 8 + 2: field 17, length-delimited, here with length 0.
  // Empty but set is not the same as unset.
  EXPECT_EQ(ToHex(DataHelper::EncodeRecord(march).value()), "8A 01 00");
}

TEST(WireRecords, EveryRecordFollowsTheFieldRules) {
  const std::vector<const Descriptor*> types = AllRecordTypes();
  // Guards the loop, which would pass on an empty list of types without checking anything.
  ASSERT_GT(types.size(), 100u);
  for (const Descriptor* type : types) {
    SCOPED_TRACE(type->full_name());
    // A default record writes its required numbers, at zero, in tag order, and nothing else;
    // the same holds when every field was set to its default explicitly.
    std::vector<int> requiredNumbers;
    for (int i = 0; i < type->field_count(); ++i) {
      const FieldDescriptor& f = *type->field(i);
      EXPECT_FALSE(f.is_packed()) << f.name();
      // Texts and nested records have no zero to write, so a required one that was never set is
      // not expected in the body.
      if (f.is_required() && f.cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE &&
          f.cpp_type() != FieldDescriptor::CPPTYPE_STRING)
        requiredNumbers.push_back(f.number());
    }
    std::sort(requiredNumbers.begin(), requiredNumbers.end());
    auto blank = NewRecord(type);
    const std::vector<std::uint8_t> blankBody = DataHelper::EncodeRecord(*blank).value();
    const auto blankParsed = Parse(blankBody);
    const UnknownFieldSet& blankFields = *blankParsed;
    // ASSERT, because the loop below uses one index for both lists.
    ASSERT_EQ(blankFields.field_count(), static_cast<int>(requiredNumbers.size()));
    for (int i = 0; i < blankFields.field_count(); ++i) {
      const UnknownField& f = blankFields.field(i);
      EXPECT_EQ(f.number(), requiredNumbers[i]);
      const bool zero = (f.type() == UnknownField::TYPE_VARINT && f.varint() == 0) ||
                        (f.type() == UnknownField::TYPE_FIXED32 && f.fixed32() == 0) ||
                        (f.type() == UnknownField::TYPE_FIXED64 && f.fixed64() == 0);
      EXPECT_TRUE(zero) << f.number();
    }
    auto defaults = NewRecord(type);
    SetDefaults(*defaults);
    EXPECT_EQ(ToHex(DataHelper::EncodeRecord(*defaults).value()), ToHex(blankBody));

    // A record with every field set goes out in tag order and survives a decode byte for byte.
    auto full = NewRecord(type);
    Fill(*full, 0);
    const std::vector<std::uint8_t> body = DataHelper::EncodeRecord(*full).value();
    const auto parsed = Parse(body);
    const UnknownFieldSet& fields = *parsed;
    // Equal neighbours are allowed, since the two elements of a repeated field carry the same tag.
    for (int i = 1; i < fields.field_count(); ++i)
      EXPECT_LE(fields.field(i - 1).number(), fields.field(i).number());
    auto back = NewRecord(type);
    ASSERT_TRUE(DataHelper::BytesToObject(body, *back));
    // Undeclared fields survive a re-encode, so a tag the decoder failed to recognise would not
    // show in the byte comparison below. It shows here, for the outermost record.
    EXPECT_EQ(back->GetReflection()->GetUnknownFields(*back).field_count(), 0);
    EXPECT_EQ(ToHex(DataHelper::EncodeRecord(*back).value()), ToHex(body));
    // An empty body gives the record's constructor values.
    ASSERT_TRUE(DataHelper::BytesToObject({}, *back));
    // back held the full record until now, so this also shows that decoding clears what was there
    // instead of merging into it.
    EXPECT_EQ(ToHex(DataHelper::EncodeRecord(*back).value()), ToHex(blankBody));
  }
}

TEST(WireRecords, RealRecordsOnTheWire) {
  common::Position position;
  position.set_k(0);
  position.set_x(-1);
  // k was set, but to zero, and is left out. Tag 10 is field 2 as a varint, and -1 is widened to
  // 64 bits: nine bytes of seven bits each and a last one with the remaining bit.
  EXPECT_EQ(ToHex(DataHelper::EncodeRecord(position).value()), "10 FF FF FF FF FF FF FF FF FF 01");
  auto decoded = DataHelper::BytesToObject<common::Position>(FromHex("10 FF FF FF FF FF FF FF FF FF 01"));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->x(), -1);

  map::MapInfo info;  // two required numbers, never set
  EXPECT_EQ(ToHex(DataHelper::EncodeRecord(info).value()), "08 00 10 00");
  // The body lacks both required numbers and is accepted all the same; libprotobuf's own
  // ParseFromString would fail on it.
  const auto noRequired = DataHelper::BytesToObject<map::MapInfo>(FromHex(""));
  ASSERT_TRUE(noRequired.has_value());
  EXPECT_EQ(noRequired->cellnumw(), 0);

  // Undeclared tags (a varint 20, a text 21) survive a decode and a re-encode.
  const auto incoming = FromHex("08 01 10 02 18 03 A0 01 07 AA 01 02 68 69");
  // A0 01 is 160 = 20 * 8 + 0, with value 7; AA 01 is 170 = 21 * 8 + 2, with length 2 and the
  // bytes 68 69.
  const auto withUnknown = DataHelper::BytesToObject<common::Position>(incoming);
  ASSERT_TRUE(withUnknown.has_value());
  EXPECT_EQ(withUnknown->y(), 3);
  EXPECT_EQ(ToHex(DataHelper::EncodeRecord(*withUnknown).value()), ToHex(incoming));

  // A login reply whose first bytes look like a zlib header (tag 15 as a varint) is not lost.
  const auto lookalike = DataHelper::BytesToObject<response::LoginResponse>(FromHex("78 9C 01 08 05"));
  // 78 is 15 * 8 + 0 and 9C 01 its value, 156; then 08 05 sets field 1 to 5. The first two bytes
  // alone must not decide that a body is compressed.
  ASSERT_TRUE(lookalike.has_value());
  EXPECT_EQ(lookalike->gameuid(), 5);

  Network::TCPOutPacketPool pool;
  response::LoginResponse reply;
  for (int i = 0; i < 100; ++i) reply.add_buildings()->set_level(i % 3);
  auto packet = DataHelper::ObjectToTCPOutPacket(reply, pool, 1);
  // 0x08 is the zip flag: the body behind the header is compressed, and BytesToObject has to
  // unpack it before decoding.
  EXPECT_EQ(packet->HeaderCMD(), 0x08);
  const auto body = std::span(packet->PacketBytes()).subspan(Network::TCPOutPacket::HeaderSize);
  const auto back = DataHelper::BytesToObject<response::LoginResponse>(body);
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->buildings_size(), 100);
  // 99 % 3 is 0: this level was set to zero and left out on the wire, yet its empty element still
  // counts among the 100.
  EXPECT_EQ(back->buildings(99).level(), 0);
  EXPECT_FALSE(back->buildings(99).has_level());
}

}  // namespace
