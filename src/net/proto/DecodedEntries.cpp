#include "DecodedEntries.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <climits>

namespace Network {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::internal::WireFormatLite;
using google::protobuf::io::CodedInputStream;
using WireType = WireFormatLite::WireType;

constexpr int kMaxDepth = 100;  // the decoder's own nesting limit

// Whether the decoder takes the wire type for the field (else it keeps the field as undeclared).
bool Declared(const FieldDescriptor& field, WireType wire) {
  if (field.type() == FieldDescriptor::TYPE_GROUP) return false;  // counted as undeclared: more, never less
  if (field.is_packable() && wire == WireFormatLite::WIRETYPE_LENGTH_DELIMITED) return true;
  return wire == WireFormatLite::WireTypeForFieldType(static_cast<WireFormatLite::FieldType>(field.type()));
}

struct Walk {
  CodedInputStream& input;
  std::size_t limit;
  std::size_t count = 0;
  bool stopped = false;  // the count passed the limit

  bool Full() {
    stopped = count > limit;
    return stopped;
  }

  // Counts the fields of one record until its end (the stream's current limit). False on bytes
  // that are no record or once the count passed the limit.
  bool Record(const Descriptor& type, int depth) {
    while (!Full()) {
      const std::uint32_t tag = input.ReadTag();
      if (tag == 0) return input.ConsumedEntireMessage();
      const auto wire = WireFormatLite::GetTagWireType(tag);
      const FieldDescriptor* field =
          type.FindFieldByNumber(static_cast<int>(WireFormatLite::GetTagFieldNumber(tag)));
      if (field == nullptr || !Declared(*field, wire)) {
        if (!Undeclared(tag, depth)) return false;
        continue;
      }
      const bool packed = field->is_packable() && wire == WireFormatLite::WIRETYPE_LENGTH_DELIMITED;
      // An enum value the record does not know is kept aside as an undeclared field.
      if ((field->is_repeated() && !packed) || field->type() == FieldDescriptor::TYPE_ENUM) ++count;
      if (wire != WireFormatLite::WIRETYPE_LENGTH_DELIMITED) {
        if (!WireFormatLite::SkipField(&input, tag)) return false;
        continue;
      }
      std::uint32_t length = 0;
      if (!input.ReadVarint32(&length) || length > INT_MAX) return false;
      if (field->type() == FieldDescriptor::TYPE_MESSAGE) {
        if (!field->is_repeated()) ++count;
        if (depth >= kMaxDepth) return false;
        const auto outer = input.PushLimit(static_cast<int>(length));
        if (!Record(*field->message_type(), depth + 1)) return false;
        input.PopLimit(outer);
      } else {
        if (packed) count += length;  // at most one element per byte
        if (!input.Skip(static_cast<int>(length))) return false;
      }
    }
    return false;
  }

  // One undeclared field; a group's fields are each one more.
  bool Undeclared(std::uint32_t tag, int depth) {
    ++count;
    if (WireFormatLite::GetTagWireType(tag) != WireFormatLite::WIRETYPE_START_GROUP)
      return WireFormatLite::SkipField(&input, tag);
    if (depth >= kMaxDepth) return false;
    while (!Full()) {
      const std::uint32_t inner = input.ReadTag();
      if (inner == 0) return false;
      if (WireFormatLite::GetTagWireType(inner) == WireFormatLite::WIRETYPE_END_GROUP)
        return WireFormatLite::GetTagFieldNumber(inner) == WireFormatLite::GetTagFieldNumber(tag);
      if (!Undeclared(inner, depth + 1)) return false;
    }
    return false;
  }
};

}  // namespace

std::optional<std::size_t> CountDecodedEntries(const Descriptor& type, std::span<const std::uint8_t> body,
                                               std::size_t limit) {
  if (body.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
  CodedInputStream input(body.data(), static_cast<int>(body.size()));
  Walk walk{input, limit};
  if (!walk.Record(type, 0) && !walk.stopped) return std::nullopt;
  return walk.count;
}

}  // namespace Network
