// Reading a record straight from JSON text, without building a JSON value first: the parser's
// events go one by one to the field each key names (core/JsonRecordTargets.h), and the values of
// keys of no field are passed over whole. What this reader cannot settle exactly as the JSON
// value reader would (a parse error, a value of the wrong kind or out of range, a key given
// twice, a null text, nesting deeper than it keeps) it hands back: the caller then reads the text
// again through the JSON value, which decides the result or the error.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/JsonRecord.h"

namespace json_record {

class TextReader {
 public:
  explicit TextReader(Slot root) : m_root(root) {}

  // The parser's events (nlohmann's SAX interface); false stops the parse.
  bool null() {
    if (m_skip > 0) return true;
    if (m_depth == 0) return false;  // no record in a null text
    Next();                          // a null field keeps its value, a null element is a default one
    return true;
  }
  bool boolean(bool v) { return Take<&Ops::boolean>(v); }
  bool number_integer(int64_t v) { return Take<&Ops::integer>(v); }
  bool number_unsigned(uint64_t v) { return Take<&Ops::unsignedInteger>(v); }
  bool number_float(double v, const std::string&) { return Take<&Ops::floating>(v); }
  bool string(std::string& v) { return Take<&Ops::text>(v); }
  bool binary(JsonValue::binary_t&) { return false; }
  bool start_object(std::size_t) { return Open(false); }
  bool start_array(std::size_t) { return Open(true); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& k) {
    if (m_skip > 0) return true;
    Frame& top = m_frames[m_depth - 1];
    if (top.kind == Container::Map) {
      m_pending = top.slot.ops->entry(top.slot.object, k);
      return m_pending.ops != nullptr;  // a key given twice: the JSON value keeps the last
    }
    int index = 0;
    m_pending = top.slot.ops->field(top.slot.object, k, index);
    if (!m_pending.ops) return true;  // a key of no field: its value is passed over
    const uint64_t bit = uint64_t{1} << index;
    if (top.seen & bit) return false;  // a field given twice
    top.seen |= bit;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const JsonValue::exception&) { return false; }

 private:
  struct Frame {
    Slot slot;
    Container kind = Container::None;
    uint64_t seen = 0;  // the fields of a record given so far
  };
  static constexpr std::size_t kDepth = 16;

  // Where the next value goes: the root, an array's new element, or the key's field (an empty
  // slot for a key of no field).
  Slot Next() {
    if (m_depth == 0) return m_root;
    const Frame& top = m_frames[m_depth - 1];
    if (top.kind == Container::Array) return top.slot.ops->element(top.slot.object);
    return m_pending;
  }

  // A scalar value handed to the next slot's function for its kind; a slot of no field takes it.
  template <auto Function, class V>
  bool Take(V&& v) {
    if (m_skip > 0) return true;
    const Slot slot = Next();
    return !slot.ops || (slot.ops->*Function)(slot.object, v);
  }

  bool Open(bool array) {
    if (m_skip > 0) {
      ++m_skip;
      return true;
    }
    const Slot slot = Next();
    if (!slot.ops) {
      m_skip = 1;
      return true;
    }
    const Opened opened = array ? slot.ops->openArray(slot.object) : slot.ops->openObject(slot.object);
    if (opened.kind == Container::None || m_depth == kDepth) return false;
    m_frames[m_depth++] = {opened.slot, opened.kind, 0};
    return true;
  }

  bool Close() {
    if (m_skip > 0) {
      --m_skip;
    } else {
      --m_depth;
    }
    return true;
  }

  Slot m_root;
  Slot m_pending;
  std::array<Frame, kDepth> m_frames{};
  std::size_t m_depth = 0;
  std::size_t m_skip = 0;  // the depth inside a value passed over
};

// Reads the text into a fresh record; false when the reader cannot settle the text exactly (the
// record may then hold part of it: read the text again into a fresh record through JsonValue).
template <class T>
bool ReadText(std::string_view text, T& record) {
  TextReader reader(SlotOf(record));
  return JsonValue::sax_parse(text, &reader);
}

}  // namespace json_record
