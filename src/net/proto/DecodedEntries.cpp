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

constexpr int kMaxDepth = 100;  // the decoder's own nesting limit

struct Walk {
  CodedInputStream& input;
  std::size_t limit;
  std::size_t count = 0;

  bool Full() const { return count > limit; }

  // Counts the fields of one record until its end (the stream's current limit). False on bytes
  // that are no record or once the count passed the limit.
  bool Record(const Descriptor& type, int depth) {
    while (!Full()) {
      const std::uint32_t tag = input.ReadTag();
      if (tag == 0) return input.ConsumedEntireMessage();
      const FieldDescriptor* field =
          type.FindFieldByNumber(static_cast<int>(WireFormatLite::GetTagFieldNumber(tag)));
      const bool delimited = WireFormatLite::GetTagWireType(tag) == WireFormatLite::WIRETYPE_LENGTH_DELIMITED;
      const bool packed = delimited && field != nullptr && field->is_repeated() && field->is_packable();
      if (field == nullptr || (field->is_repeated() && !packed)) ++count;
      if (field == nullptr || !delimited) {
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
        // A packed list holds at most one element per byte.
        if (packed) count += length;
        if (!input.Skip(static_cast<int>(length))) return false;
      }
    }
    return false;
  }
};

}  // namespace

std::size_t CountDecodedEntries(const Descriptor& type, std::span<const std::uint8_t> body,
                                std::size_t limit) {
  if (body.size() > static_cast<std::size_t>(INT_MAX)) return limit + 1;
  CodedInputStream input(body.data(), static_cast<int>(body.size()));
  Walk walk{input, limit};
  walk.Record(type, 0);
  return walk.count;
}

}  // namespace Network
