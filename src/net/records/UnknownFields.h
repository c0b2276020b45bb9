// Whether a wire record holds no fields its type does not know, read from the record's own
// metadata: the records' unknown_fields() asks libprotobuf for its shared empty set whenever a
// record has none, a call into the library for each record asked.
#pragma once

#include <google/protobuf/message_lite.h>

namespace Network {

namespace detail {
// The metadata is a protected member of the library's base of every record; a pointer to it,
// named through a class derived from that base, reads it on any record.
struct RecordMetadata : google::protobuf::MessageLite {
  static const google::protobuf::internal::InternalMetadata& Of(const google::protobuf::MessageLite& record) {
    return record.*(&RecordMetadata::_internal_metadata_);
  }
};
}  // namespace detail

// unknown_fields().empty(), without the call when the record never held an unknown field (a
// record that did keeps an emptied set, which is asked as before).
template <class Record>
bool NoUnknownFields(const Record& record) {
  return !detail::RecordMetadata::Of(record).have_unknown_fields() || record.unknown_fields().empty();
}

}  // namespace Network
