/*
 * Turns records, texts and numbers into packet bodies and back. On the way out EncodeBody makes
 * the plain bytes and FinishBody swaps in a zlib stream if that is shorter. On the way in Slice
 * cuts the range, InflateIfZipped unpacks it and the decoders parse whatever the span then points
 * at. The byte cap in Inflate and the entry count in WithinEntryLimit bound what a record body can
 * allocate, so both steps must stay ahead of the parse.
 */
#include "DataHelper.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>
#include <zlib.h>

#include <algorithm>
#include <climits>

#include "DecodedEntries.h"
#include "WireForm.h"
#include "platform/engine/Debug.h"

namespace Network {
namespace {

using google::protobuf::Message;
using google::protobuf::internal::WireFormatLite;

// [SECTION] zlib

enum class InflateResult { Ok, Broken, TooLarge };

// Grows out by doubling until the stream ends or the cap is passed. Once inflating has begun, a
// result other than Ok leaves out empty.
InflateResult Inflate(std::span<const std::uint8_t> input, std::size_t cap, DataHelper::Bytes& out) {
  if (input.size() > UINT_MAX) return InflateResult::Broken;
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return InflateResult::Broken;
  stream.next_in = const_cast<Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  // One byte past the cap tells "too large" apart from "exactly the cap".
  const std::size_t limit = cap == SIZE_MAX ? cap : cap + 1;
  // Starts from four times the input, but at least 4096 bytes: 1000 bytes of input start with
  // 4096, 5000 with 20000. The limit bounds this first allocation too.
  out.resize(std::min(limit, std::max<std::size_t>(4096, input.size() * 4)));
  InflateResult result = InflateResult::Broken;
  for (;;) {
    const std::size_t produced = stream.total_out;
    // A full buffer at the limit means cap + 1 bytes have come out, so the body is too large even
    // though its stream has not ended.
    if (produced == out.size()) {
      if (out.size() >= limit) {
        result = InflateResult::TooLarge;
        break;
      }
      out.resize(std::min(limit, out.size() * 2));
    }
    // The resize may have moved the buffer, so the output pointer is worked out again on each
    // pass.
    stream.next_out = out.data() + produced;
    stream.avail_out = static_cast<uInt>(std::min<std::size_t>(out.size() - produced, UINT_MAX));
    const int status = inflate(&stream, Z_NO_FLUSH);
    if (status == Z_STREAM_END) {
      // The stream can end in the same call that fills the extra byte, so the cap is tested here
      // as well.
      result = stream.total_out > cap ? InflateResult::TooLarge : InflateResult::Ok;
      break;
    }
    // Z_OK means progress; anything else (data error, input ended before the stream) is broken.
    if (status != Z_OK) break;
  }
  out.resize(result == InflateResult::Ok ? stream.total_out : 0);
  inflateEnd(&stream);
  return result;
}

}  // namespace

// [SECTION] Encoding

std::optional<DataHelper::Bytes> DataHelper::EncodeRecord(const Message& record) {
  // ByteSizeLong also caches the sizes of nested records and the serialiser below relies on them,
  // so the record must not change between the two calls.
  const std::size_t size = record.ByteSizeLong();
  if (size > static_cast<std::size_t>(INT_MAX)) {
    engine::Debug::LogError("DataHelper.ObjectToBytes: " + record.GetTypeName() +
                            " is too large to encode (" + std::to_string(size) + " bytes)");
    return std::nullopt;
  }
  Bytes body(size);
  record.SerializeWithCachedSizesToArray(body.data());
  Bytes wireForm;
  // True means the serialised bytes are returned as they are; false means wireForm holds the bytes
  // to return instead.
  if (WireForm::Normalise(*record.GetDescriptor(), body, wireForm)) return body;
  return wireForm;
}

// A failed encode becomes an empty body, which looks the same as a record with nothing to write.
DataHelper::Bytes DataHelper::EncodeBody(const Message& record) {
  return EncodeRecord(record).value_or(Bytes{});
}

// Writes the field by hand into a buffer of the exact size: "abc" gives 0A 03 61 62 63, and an
// empty text still gives 0A 00.
DataHelper::Bytes DataHelper::EncodeBody(const std::string& text) {
  Bytes body(1 + google::protobuf::io::CodedOutputStream::VarintSize64(text.size()) + text.size());
  std::uint8_t* at = body.data();
  *at++ = WireFormatLite::MakeTag(1, WireFormatLite::WIRETYPE_LENGTH_DELIMITED);
  at = google::protobuf::io::CodedOutputStream::WriteVarint64ToArray(text.size(), at);
  std::copy(text.begin(), text.end(), at);
  return body;
}

// Zero is written too, as 08 00, and 300 gives 08 AC 02. A negative value has its top bit set
// after the cast, so its varint takes ten bytes and the body eleven.
DataHelper::Bytes DataHelper::EncodeBody(std::int64_t value) {
  const auto raw = static_cast<std::uint64_t>(value);
  Bytes body(1 + google::protobuf::io::CodedOutputStream::VarintSize64(raw));
  body[0] = WireFormatLite::MakeTag(1, WireFormatLite::WIRETYPE_VARINT);
  google::protobuf::io::CodedOutputStream::WriteVarint64ToArray(raw, body.data() + 1);
  return body;
}

// A body of 256 bytes stays raw and one of 257 is tried. An empty result (compression failed) or a
// stream that is no shorter keeps the raw bytes.
DataHelper::Bytes DataHelper::FinishBody(Bytes body, bool& p_zip) {
  p_zip = false;
  if (body.size() > static_cast<std::size_t>(MinZipBytesSize)) {
    Bytes zipped = Compress(body);
    if (!zipped.empty() && zipped.size() < body.size()) {
      p_zip = true;
      return zipped;
    }
  }
  return body;
}

// [SECTION] Decoding

bool DataHelper::Slice(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t length,
                       std::string_view typeName, std::span<const std::uint8_t>& body) {
  // Subtracting after the offset test avoids the overflow that offset + length could have. Of 10
  // bytes, offset 4 with length 7 is refused (7 > 6), while offset 10 with length 0 gives an empty
  // body.
  if (offset > bytes.size() || length > bytes.size() - offset) {
    engine::Debug::LogError("DataHelper.BytesToObject: " + std::string(typeName) + " range " +
                            std::to_string(offset) + "+" + std::to_string(length) + " outside " +
                            std::to_string(bytes.size()) + " bytes");
    return false;
  }
  body = bytes.subspan(offset, length);
  return true;
}

namespace {

// Inflates a body that starts like a zlib stream; typeName() gives the record's name for the log
// line of a body that inflates too far, asked for only then. A body that only looks like one (a record
// whose first field is tag 15 may start 78 9C) is taken as it is; one that inflates beyond the
// cap is refused.
template <class TypeName>
bool InflateIfZipped(std::span<const std::uint8_t>& body, DataHelper::Bytes& inflated,
                     const TypeName& typeName) {
  if (!DataHelper::ChcekUnpress(body)) return true;
  switch (Inflate(body, DataHelper::MaxUnzipBytes(), inflated)) {
    // From here body views inflated, so the caller has to keep that buffer alive until it has
    // finished parsing.
    case InflateResult::Ok: body = inflated; return true;
    case InflateResult::Broken: return true;
    case InflateResult::TooLarge: break;
  }
  engine::Debug::LogError("DataHelper.BytesToObject: " + std::string(typeName()) +
                          " body inflates to more than " + std::to_string(DataHelper::MaxUnzipBytes()) +
                          " bytes");
  return false;
}

void LogUndecodable(const std::string& typeName, std::size_t size) {
  engine::Debug::LogError("DataHelper.BytesToObject: cannot decode " + typeName + " from " +
                          std::to_string(size) + " bytes");
}

// Decodes a text or a number sent as field 1 of a message: the last occurrence of field 1 with
// the wanted wire type wins, other fields are skipped.
template <class Read>
bool DecodeFieldOneAs(std::span<const std::uint8_t> body, const std::string& typeName,
                      WireFormatLite::WireType wanted, Read read) {
  DataHelper::Bytes inflated;
  if (!InflateIfZipped(body, inflated, [&] { return typeName; })) return false;
  // The stream takes an int length. A longer body gets an empty stream, skips the loop and ends at
  // the log line below.
  bool ok = body.size() <= static_cast<std::size_t>(INT_MAX);
  google::protobuf::io::CodedInputStream input(body.data(), ok ? static_cast<int>(body.size()) : 0);
  while (ok) {
    const std::uint32_t tag = input.ReadTag();
    if (tag == 0) {
      // Tag 0 is returned both at the end of the bytes and for a malformed tag; this call tells
      // them apart. An empty body therefore succeeds and leaves the caller's default value.
      ok = input.ConsumedEntireMessage();
      break;
    }
    if (WireFormatLite::GetTagFieldNumber(tag) == 1 && WireFormatLite::GetTagWireType(tag) == wanted)
      ok = read(input);
    else
      ok = WireFormatLite::SkipField(&input, tag);
  }
  if (!ok) LogUndecodable(typeName, body.size());
  return ok;
}

// False, logged, when decoding the body would pass MaxDecodedEntries or the bytes are no record.
// Each entry takes at least one byte of its own, so a shorter body is not walked.
bool WithinEntryLimit(std::span<const std::uint8_t> body, const Message& record) {
  constexpr std::size_t kMax = DataHelper::MaxDecodedEntries;
  if (body.size() <= kMax) return true;
  // The walk only counts and builds no record, so an oversized body is turned away before the
  // parser allocates for it.
  const auto entries = CountDecodedEntries(*record.GetDescriptor(), body, kMax);
  if (!entries) {
    LogUndecodable(record.GetTypeName(), body.size());
    return false;
  }
  if (*entries <= kMax) return true;
  engine::Debug::LogError("DataHelper.BytesToObject: " + record.GetTypeName() + " body of " +
                          std::to_string(body.size()) + " bytes holds more than " + std::to_string(kMax) +
                          " entries, refused");
  return false;
}

}  // namespace

// The record is cleared before anything can fail, so a refused body never leaves values of an
// earlier decode behind.
bool DataHelper::BytesToObject(std::span<const std::uint8_t> body, Message& record) {
  record.Clear();
  Bytes inflated;
  if (!InflateIfZipped(body, inflated, [&] { return record.GetTypeName(); })) return false;
  // Also reached by a zlib stream that inflates to nothing.
  if (body.empty()) return true;
  if (!WithinEntryLimit(body, record)) return false;
  if (body.size() > static_cast<std::size_t>(INT_MAX) ||
      !record.ParsePartialFromArray(body.data(), static_cast<int>(body.size()))) {
    LogUndecodable(record.GetTypeName(), body.size());
    // The parser may have filled some fields before it met the bad bytes; they are dropped.
    record.Clear();
    return false;
  }
  return true;
}

bool DataHelper::BytesToObject(std::span<const std::uint8_t> bytesData, std::size_t offset,
                               std::size_t length, Message& record) {
  std::span<const std::uint8_t> body;
  // A bad range never reaches the other overload, which does the clearing, so the record is
  // cleared here.
  if (!Slice(bytesData, offset, length, record.GetDescriptor()->full_name(), body)) {
    record.Clear();
    return false;
  }
  return BytesToObject(body, record);
}

// Without a field 1 the text stays empty. The length is tested against INT_MAX because ReadString
// takes an int.
bool DataHelper::DecodeFieldOne(std::span<const std::uint8_t> body, std::string& text) {
  text.clear();
  return DecodeFieldOneAs(body, "string", WireFormatLite::WIRETYPE_LENGTH_DELIMITED,
                          [&](google::protobuf::io::CodedInputStream& in) {
                            std::uint32_t length = 0;
                            return in.ReadVarint32(&length) && length <= INT_MAX &&
                                   in.ReadString(&text, static_cast<int>(length));
                          });
}

// Without a field 1 the value stays 0. The cast back undoes the one in EncodeBody, so negative
// numbers survive the trip.
bool DataHelper::DecodeFieldOne(std::span<const std::uint8_t> body, std::int64_t& value) {
  value = 0;
  return DecodeFieldOneAs(body, "int64", WireFormatLite::WIRETYPE_VARINT,
                          [&](google::protobuf::io::CodedInputStream& in) {
                            std::uint64_t raw = 0;
                            if (!in.ReadVarint64(&raw)) return false;
                            value = static_cast<std::int64_t>(raw);
                            return true;
                          });
}

// [SECTION] zlib front end

DataHelper::Bytes DataHelper::Compress(std::span<const std::uint8_t> bytes) {
  // compressBound gives the worst-case length, so the output always fits; compress2 then replaces
  // size with the real length.
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  Bytes out(size);
  // An empty result can only mean failure, since even empty input gives a stream with a header and
  // a checksum. FinishBody relies on this.
  if (compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), Z_DEFAULT_COMPRESSION) !=
      Z_OK)
    return {};
  out.resize(size);
  return out;
}

// Stricter than BytesToObject: bytes that start like a stream but do not inflate give nullopt
// here, where the decoders take them as they are.
std::optional<DataHelper::Bytes> DataHelper::Uncompress(std::span<const std::uint8_t> bytes) {
  if (!ChcekUnpress(bytes)) return Bytes(bytes.begin(), bytes.end());  // not compressed: as it is
  Bytes out;
  if (Inflate(bytes, MaxUnzipBytes(), out) != InflateResult::Ok) return std::nullopt;
  return out;
}

// Headers that zlib writes at lower levels, such as 78 01, do not match and count as uncompressed.
bool DataHelper::ChcekUnpress(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 2 && bytes[0] == 0x78 && (bytes[1] == 0x9C || bytes[1] == 0xDA);
}

}  // namespace Network
