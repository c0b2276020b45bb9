// What decoding a body would allocate, counted on the wire before the decode: every nested
// record, every element of a repeated field and every field the record does not declare costs
// one entry. A body of a few bytes per entry can otherwise make millions of records.
#pragma once

#include <google/protobuf/descriptor.h>

#include <cstddef>
#include <cstdint>
#include <span>

namespace Network {

// The entries of body decoded as a record of the given type, counted up to limit + 1 (the walk
// stops there, so a refused body costs no more than the limit). Bytes that are no valid record
// end the count early; the decode that follows reports them.
std::size_t CountDecodedEntries(const google::protobuf::Descriptor& type, std::span<const std::uint8_t> body,
                                std::size_t limit);

}  // namespace Network
