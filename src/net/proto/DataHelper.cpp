#include "DataHelper.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>
#include <zlib.h>

#include <algorithm>
#include <climits>

#include "platform/engine/Debug.h"

namespace Network {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using google::protobuf::internal::WireFormatLite;

// [SECTION] Wire form of a record
//
// libprotobuf writes every field whose presence bit is set. The wire form wants an optional
// field only when it differs from its default and a required number always, so before writing,
// a record's presence bits are brought in line with its values: an optional field equal to its
// default loses its bit, a required number gains one. Values never change.

template <class T>
bool HoldsDefault(const Message& record, const Reflection& reflection, const FieldDescriptor& field,
                  Message* storeBack, T (Reflection::*get)(const Message&, const FieldDescriptor*) const,
                  void (Reflection::*set)(Message*, const FieldDescriptor*, T) const, T defaultValue) {
  const T value = (reflection.*get)(record, &field);
  if (storeBack != nullptr) (reflection.*set)(storeBack, &field, value);
  return value == defaultValue;
}

// Whether a single number, flag, enumeration or text field holds its default. With storeBack
// (the same record, writable) a number's value is stored again, which sets its presence bit and
// leaves the value as it was.
bool EqualsDefault(const Message& record, const Reflection& reflection, const FieldDescriptor& field,
                   Message* storeBack = nullptr) {
  using R = Reflection;
  const FieldDescriptor& f = field;
  switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return HoldsDefault(record, reflection, f, storeBack, &R::GetInt32, &R::SetInt32,
                          f.default_value_int32());
    case FieldDescriptor::CPPTYPE_INT64:
      return HoldsDefault(record, reflection, f, storeBack, &R::GetInt64, &R::SetInt64,
                          f.default_value_int64());
    case FieldDescriptor::CPPTYPE_UINT32:
      return HoldsDefault(record, reflection, f, storeBack, &R::GetUInt32, &R::SetUInt32,
                          f.default_value_uint32());
    case FieldDescriptor::CPPTYPE_UINT64:
      return HoldsDefault(record, reflection, f, storeBack, &R::GetUInt64, &R::SetUInt64,
                          f.default_value_uint64());
    case FieldDescriptor::CPPTYPE_DOUBLE:
      return HoldsDefault(record, reflection, f, storeBack, &R::GetDouble, &R::SetDouble,
                          f.default_value_double());
    case FieldDescriptor::CPPTYPE_FLOAT:
      return HoldsDefault(record, reflection, f, storeBack, &R::GetFloat, &R::SetFloat,
                          f.default_value_float());
    case FieldDescriptor::CPPTYPE_BOOL:
      return HoldsDefault(record, reflection, f, storeBack, &R::GetBool, &R::SetBool, f.default_value_bool());
    case FieldDescriptor::CPPTYPE_ENUM:
      return HoldsDefault(record, reflection, f, storeBack, &R::GetEnumValue, &R::SetEnumValue,
                          f.default_value_enum()->number());
    case FieldDescriptor::CPPTYPE_STRING: {
      std::string scratch;
      return reflection.GetStringReference(record, &field, &scratch) == field.default_value_string();
    }
    case FieldDescriptor::CPPTYPE_MESSAGE: return false;
  }
  return false;
}

// A required number (or flag, or enumeration) is written even when it was never set. A required
// text or nested record that is absent is not written.
bool IsRequiredScalar(const FieldDescriptor& field) {
  return field.is_required() && field.cpp_type() != FieldDescriptor::CPPTYPE_STRING &&
         field.cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE;
}

// Whether libprotobuf would write the record (and every nested one) in wire form as it stands.
// Given fix (the same record, writable), the presence bits are brought in line on the way instead
// of stopping at the first difference.
bool InWireForm(const Message& record, Message* fix) {
  const Descriptor& descriptor = *record.GetDescriptor();
  const Reflection& reflection = *record.GetReflection();
  bool inForm = true;
  for (int i = 0; i < descriptor.field_count(); ++i) {
    const FieldDescriptor& field = *descriptor.field(i);
    const bool nested = field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE;
    bool fieldInForm = true;
    if (field.is_repeated()) {
      if (!nested) continue;
      const int size = reflection.FieldSize(record, &field);
      for (int j = 0; j < size && (fieldInForm || fix != nullptr); ++j) {
        Message* fixItem = fix != nullptr ? reflection.MutableRepeatedMessage(fix, &field, j) : nullptr;
        fieldInForm = InWireForm(reflection.GetRepeatedMessage(record, &field, j), fixItem) && fieldInForm;
      }
    } else if (!reflection.HasField(record, &field)) {
      if (IsRequiredScalar(field)) {
        fieldInForm = false;
        if (fix != nullptr) EqualsDefault(record, reflection, field, fix);
      }
    } else if (nested) {
      Message* fixNested = fix != nullptr ? reflection.MutableMessage(fix, &field) : nullptr;
      fieldInForm = InWireForm(reflection.GetMessage(record, &field), fixNested);
    } else if (field.is_optional() && EqualsDefault(record, reflection, field)) {
      fieldInForm = false;
      if (fix != nullptr) reflection.ClearField(fix, &field);
    }
    if (!fieldInForm) {
      if (fix == nullptr) return false;
      inForm = false;
    }
  }
  return inForm;
}

// [SECTION] zlib

enum class InflateResult { Ok, Broken, TooLarge };

InflateResult Inflate(std::span<const std::uint8_t> input, std::size_t cap, DataHelper::Bytes& out) {
  if (input.size() > UINT_MAX) return InflateResult::Broken;
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return InflateResult::Broken;
  stream.next_in = const_cast<Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  // One byte past the cap tells "too large" apart from "exactly the cap".
  const std::size_t limit = cap == SIZE_MAX ? cap : cap + 1;
  out.resize(std::min(limit, std::max<std::size_t>(4096, input.size() * 4)));
  InflateResult result = InflateResult::Broken;
  for (;;) {
    const std::size_t produced = stream.total_out;
    if (produced == out.size()) {
      if (out.size() >= limit) {
        result = InflateResult::TooLarge;
        break;
      }
      out.resize(std::min(limit, out.size() * 2));
    }
    stream.next_out = out.data() + produced;
    stream.avail_out = static_cast<uInt>(std::min<std::size_t>(out.size() - produced, UINT_MAX));
    const int status = inflate(&stream, Z_NO_FLUSH);
    if (status == Z_STREAM_END) {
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
  const Message* source = &record;
  std::unique_ptr<Message> copy;
  if (!InWireForm(record, nullptr)) {
    copy.reset(record.New());
    copy->CopyFrom(record);
    InWireForm(*copy, copy.get());
    source = copy.get();
  }
  const std::size_t size = source->ByteSizeLong();
  if (size > static_cast<std::size_t>(INT_MAX)) {
    engine::Debug::LogError("DataHelper.ObjectToBytes: " + record.GetTypeName() +
                            " is too large to encode (" + std::to_string(size) + " bytes)");
    return std::nullopt;
  }
  Bytes body(size);
  source->SerializeWithCachedSizesToArray(body.data());
  return body;
}

DataHelper::Bytes DataHelper::EncodeBody(const Message& record) {
  return EncodeRecord(record).value_or(Bytes{});
}

DataHelper::Bytes DataHelper::EncodeBody(const std::string& text) {
  Bytes body(1 + google::protobuf::io::CodedOutputStream::VarintSize64(text.size()) + text.size());
  std::uint8_t* at = body.data();
  *at++ = WireFormatLite::MakeTag(1, WireFormatLite::WIRETYPE_LENGTH_DELIMITED);
  at = google::protobuf::io::CodedOutputStream::WriteVarint64ToArray(text.size(), at);
  std::copy(text.begin(), text.end(), at);
  return body;
}

DataHelper::Bytes DataHelper::EncodeBody(std::int64_t value) {
  const auto raw = static_cast<std::uint64_t>(value);
  Bytes body(1 + google::protobuf::io::CodedOutputStream::VarintSize64(raw));
  body[0] = WireFormatLite::MakeTag(1, WireFormatLite::WIRETYPE_VARINT);
  google::protobuf::io::CodedOutputStream::WriteVarint64ToArray(raw, body.data() + 1);
  return body;
}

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
                       const std::string& typeName, std::span<const std::uint8_t>& body) {
  if (offset > bytes.size() || length > bytes.size() - offset) {
    engine::Debug::LogError("DataHelper.BytesToObject: " + typeName + " range " + std::to_string(offset) +
                            "+" + std::to_string(length) + " outside " + std::to_string(bytes.size()) +
                            " bytes");
    return false;
  }
  body = bytes.subspan(offset, length);
  return true;
}

namespace {

// Inflates a body that starts like a zlib stream. A body that only looks like one (a record
// whose first field is tag 15 may start 78 9C) is taken as it is; one that inflates beyond the
// cap is refused.
bool InflateIfZipped(std::span<const std::uint8_t>& body, DataHelper::Bytes& inflated,
                     const std::string& typeName) {
  if (!DataHelper::ChcekUnpress(body)) return true;
  switch (Inflate(body, DataHelper::MaxUnzipBytes(), inflated)) {
    case InflateResult::Ok: body = inflated; return true;
    case InflateResult::Broken: return true;
    case InflateResult::TooLarge: break;
  }
  engine::Debug::LogError("DataHelper.BytesToObject: " + typeName + " body inflates to more than " +
                          std::to_string(DataHelper::MaxUnzipBytes()) + " bytes");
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
  if (!InflateIfZipped(body, inflated, typeName)) return false;
  bool ok = body.size() <= static_cast<std::size_t>(INT_MAX);
  google::protobuf::io::CodedInputStream input(body.data(), ok ? static_cast<int>(body.size()) : 0);
  while (ok) {
    const std::uint32_t tag = input.ReadTag();
    if (tag == 0) {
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

}  // namespace

bool DataHelper::BytesToObject(std::span<const std::uint8_t> body, Message& record) {
  record.Clear();
  Bytes inflated;
  if (!InflateIfZipped(body, inflated, record.GetTypeName())) return false;
  if (body.empty()) return true;
  if (body.size() > static_cast<std::size_t>(INT_MAX) ||
      !record.ParsePartialFromArray(body.data(), static_cast<int>(body.size()))) {
    LogUndecodable(record.GetTypeName(), body.size());
    record.Clear();
    return false;
  }
  return true;
}

bool DataHelper::DecodeFieldOne(std::span<const std::uint8_t> body, std::string& text) {
  text.clear();
  return DecodeFieldOneAs(body, "string", WireFormatLite::WIRETYPE_LENGTH_DELIMITED,
                          [&](google::protobuf::io::CodedInputStream& in) {
                            std::uint32_t length = 0;
                            return in.ReadVarint32(&length) && length <= INT_MAX &&
                                   in.ReadString(&text, static_cast<int>(length));
                          });
}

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
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  Bytes out(size);
  if (compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), Z_DEFAULT_COMPRESSION) !=
      Z_OK)
    return {};
  out.resize(size);
  return out;
}

std::optional<DataHelper::Bytes> DataHelper::Uncompress(std::span<const std::uint8_t> bytes) {
  Bytes out;
  if (Inflate(bytes, MaxUnzipBytes(), out) != InflateResult::Ok) return std::nullopt;
  return out;
}

bool DataHelper::ChcekUnpress(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 2 && bytes[0] == 0x78 && (bytes[1] == 0x9C || bytes[1] == 0xDA);
}

}  // namespace Network
