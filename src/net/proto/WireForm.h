// The wire form of a record's encoding. libprotobuf writes every field whose presence bit is set;
// the wire form writes an optional field only when its value differs from its default and a
// required number, flag or enumeration always (also when never set). Everything else (tag
// order, repeated fields unpacked, present nested records, unknown fields after the known ones)
// is as libprotobuf writes it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace google::protobuf {
class Descriptor;
}

namespace Network {

class WireForm {
 public:
  // Checks libprotobuf's encoding of a record of the type. True when it already is the wire
  // form; otherwise the wire form is written to out and false returned. The plan worked out for
  // a type is kept for the rest of the process, found by the descriptor's address, so the type
  // must live as long (as generated types do): a later type at a freed descriptor's address
  // would be written by the plan of the one that died.
  static bool Normalise(const google::protobuf::Descriptor& type, std::span<const std::uint8_t> encoded,
                        std::vector<std::uint8_t>& out);
};

}  // namespace Network
