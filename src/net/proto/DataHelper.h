// The body codec: wire records to packet bodies and back, with the zlib step of the protocol.
//
// The bytes follow the records' field rules: an optional field is written only when its value
// differs from its default, a required field is always written (a required nested record that
// is absent is not), repeated fields are never packed, fields go out in tag order, and fields
// that a record does not declare pass through a decode and re-encode. A decode never checks
// required fields. A text or an int64 passed as the record travels as field 1 of a message.
#pragma once

#include <google/protobuf/message.h>

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "TCPOutPacketPool.h"

namespace Network {

// What a packet body can carry: a wire record, a text or a 64-bit integer.
template <class T>
concept WireBody = std::derived_from<T, google::protobuf::Message> || std::same_as<T, std::string> ||
    std::same_as<T, std::int64_t>;

class DataHelper {
 public:
  using Bytes = std::vector<std::uint8_t>;

  static constexpr int MinZipBytesSize = 256;                             // longer bodies are offered to zlib
  static constexpr std::size_t DefaultMaxUnzipBytes = 32u * 1024 * 1024;  // cap of an inflated body
  // Cap of the records, list elements and undeclared fields one body may decode to (see
  // CountDecodedEntries); a body beyond it is refused before it is decoded.
  static constexpr std::size_t MaxDecodedEntries = 100000;

  // The largest body that Uncompress and BytesToObject will inflate; beyond it the decode fails.
  static void SetMaxUnzipBytes(std::size_t bytes) { s_maxUnzipBytes.store(bytes); }
  static std::size_t MaxUnzipBytes() { return s_maxUnzipBytes.load(); }

  // Body bytes of a record. Bodies over 256 bytes are zlib-compressed when that makes them
  // shorter; p_zip tells whether the compressed form was returned. A failure of the codec is
  // logged and gives an empty body with p_zip false.
  template <WireBody T>
  static Bytes ObjectToBytes(const T& instance, bool& p_zip) {
    return FinishBody(EncodeBody(instance), p_zip);
  }
  // A null record gives an empty body.
  template <WireBody T>
  static Bytes ObjectToBytes(const T* instance, bool& p_zip) {
    if (instance == nullptr) {
      p_zip = false;
      return {};
    }
    return ObjectToBytes(*instance, p_zip);
  }

  // A packet from the pool carrying the record's body as command cmdID.
  template <WireBody T>
  static std::unique_ptr<TCPOutPacket> ObjectToTCPOutPacket(const T& instance, TCPOutPacketPool& pool,
                                                            int cmdID) {
    bool zip = false;
    const Bytes bytes = ObjectToBytes(instance, zip);
    return TCPOutPacket::MakeTCPOutPacket(pool, bytes, 0, static_cast<int>(bytes.size()), cmdID, zip);
  }

  // The record decoded from bytesData[offset, offset + length): inflated first when the range
  // starts 78 9C or 78 DA and is a zlib stream; taken as it is otherwise. An empty range gives a
  // record with its constructor values. A failure is logged and gives no record.
  template <WireBody T>
  static std::optional<T> BytesToObject(std::span<const std::uint8_t> bytesData, std::size_t offset,
                                        std::size_t length) {
    std::optional<T> result;
    std::span<const std::uint8_t> body;
    if (!Slice(bytesData, offset, length, TypeName<T>(), body)) return result;
    if constexpr (std::derived_from<T, google::protobuf::Message>) {
      result.emplace();
      if (!BytesToObject(body, *result)) result.reset();
    } else {
      result.emplace();
      if (!DecodeFieldOne(body, *result)) result.reset();
    }
    return result;
  }
  template <WireBody T>
  static std::optional<T> BytesToObject(std::span<const std::uint8_t> bytesData) {
    return BytesToObject<T>(bytesData, 0, bytesData.size());
  }
  // Decodes a body into the given record (cleared first); false, logged, when it cannot or when
  // it holds more than MaxDecodedEntries entries.
  static bool BytesToObject(std::span<const std::uint8_t> body, google::protobuf::Message& record);
  // The same for the bytes from offset on, into a record the caller keeps between decodes:
  // cleared first, its lists reuse the entries they held; false, logged, when it cannot.
  static bool BytesToObject(std::span<const std::uint8_t> bytesData, std::size_t offset, std::size_t length,
                            google::protobuf::Message& record);

  // The body of a record before the zlib step; nullopt, logged, when the codec fails.
  static std::optional<Bytes> EncodeRecord(const google::protobuf::Message& record);

  // RFC 1950 zlib stream of the bytes at the default level.
  static Bytes Compress(std::span<const std::uint8_t> bytes);
  // The inflated bytes of a body that starts 78 9C or 78 DA; any other bytes (also fewer than
  // two) are returned as they are. nullopt when such a body is no complete zlib stream or
  // inflates to more than MaxUnzipBytes.
  static std::optional<Bytes> Uncompress(std::span<const std::uint8_t> bytes);
  // Whether the bytes start as a zlib stream of this protocol (78 9C or 78 DA).
  static bool ChcekUnpress(std::span<const std::uint8_t> bytes);

 private:
  static Bytes EncodeBody(const google::protobuf::Message& record);
  static Bytes EncodeBody(const std::string& text);
  static Bytes EncodeBody(std::int64_t value);
  static Bytes FinishBody(Bytes body, bool& p_zip);
  static bool DecodeFieldOne(std::span<const std::uint8_t> body, std::string& text);
  static bool DecodeFieldOne(std::span<const std::uint8_t> body, std::int64_t& value);
  static bool Slice(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t length,
                    std::string_view typeName, std::span<const std::uint8_t>& body);

  // The name the logs give a body of T (the record's full name), without a copy.
  template <class T>
  static std::string_view TypeName() {
    if constexpr (std::derived_from<T, google::protobuf::Message>) {
      return T::descriptor()->full_name();
    } else if constexpr (std::same_as<T, std::string>) {
      return "string";
    } else {
      return "int64";
    }
  }

  static inline std::atomic<std::size_t> s_maxUnzipBytes{DefaultMaxUnzipBytes};
};

}  // namespace Network
