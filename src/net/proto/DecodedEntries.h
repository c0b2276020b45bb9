// What decoding a body would allocate, counted on the wire before the decode: every nested
// record, every element of a repeated field (a packed list: one per byte), every enum value and
// every field the record does not declare (or sends with another wire type), and every field
// inside such an undeclared group, costs one entry. A body of a few bytes per entry could
// otherwise make millions of records.
#pragma once

#include <google/protobuf/descriptor.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace Network {

// The entries of body decoded as a record of the given type, counted up to limit + 1 (the walk
// stops there, so a refused body costs no more than the limit); nullopt when the bytes are no
// record of it (the decode would fail).
std::optional<std::size_t> CountDecodedEntries(const google::protobuf::Descriptor& type,
                                               std::span<const std::uint8_t> body, std::size_t limit);

}  // namespace Network
