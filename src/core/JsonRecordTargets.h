// The kinds of a record's fields (see JsonRecord.h) and how each takes a value read straight from
// JSON text (core/JsonRecordText.h): a target is a field, an element or a record, with one table
// of functions per kind that stores a value of the text or answers that it does not fit. The
// rules of kind, range and whole numbers are the ones the JSON value reader applies.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/JsonRecordFwd.h"

namespace json_record {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Whether a number fits an integer field.
enum class Fit { Yes, NotWhole, OutOfRange };

template <class T, class I>
Fit FitInteger(I value, T& out) {
  if (!std::in_range<T>(value)) return Fit::OutOfRange;
  out = static_cast<T>(value);
  return Fit::Yes;
}

// A whole number written with a fraction part (5.0) is accepted.
template <class T>
Fit FitWhole(double d, T& out) {
  constexpr double kTwo63 = 9223372036854775808.0;
  if (!(d == std::trunc(d)) || !(d >= -kTwo63 && d < kTwo63)) return Fit::NotWhole;
  return FitInteger(static_cast<int64_t>(d), out);
}

// Whether a number fits a floating field (false: beyond its range).
template <class T>
bool FitFloating(double d, T& out) {
  if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max()))) return false;
  out = static_cast<T>(d);
  return true;
}

struct Ops;

// Where a value of the text goes; no table: nowhere (the value of a key of no field).
struct Slot {
  void* object = nullptr;
  const Ops* ops = nullptr;
};

// A container opened by the text: a record's or map's object, or an array.
enum class Container { None, Record, Map, Array };
struct Opened {
  Slot slot;
  Container kind = Container::None;
};

// How a kind takes each value of the text. A function answering false (or an empty slot where a
// slot is due) means the value does not fit or the kind cannot tell: the caller lets the JSON
// value reader decide.
struct Ops {
  bool (*boolean)(void*, bool);
  bool (*integer)(void*, int64_t);
  bool (*unsignedInteger)(void*, uint64_t);
  bool (*floating)(void*, double);
  bool (*text)(void*, std::string&);
  Opened (*openObject)(void*);
  Opened (*openArray)(void*);
  // A record's field by its key (index: its place in the list; an empty slot for a key of no
  // field), a map's new entry (an empty slot when the key came before), an array's new element.
  Slot (*field)(void*, std::string_view, int&);
  Slot (*entry)(void*, std::string_view);
  Slot (*element)(void*);
};

// A record whose fields JSON_RECORD listed, each reachable by its key.
template <class T>
concept ListedRecord = requires(T& t, std::string_view key, int& index) {
  { json_record_field(t, key, index) } -> std::same_as<Slot>;
};

template <class T>
struct Target;

template <class T>
Slot SlotOf(T& value);

template <class T>
struct Target {
  static T& Of(void* p) { return *static_cast<T*>(p); }

  static bool Boolean(void* p, bool v) {
    if constexpr (IsOptional<T>::value) {
      return Target<typename T::value_type>::Boolean(&Of(p).emplace(), v);
    } else if constexpr (std::is_same_v<T, bool>) {
      Of(p) = v;
      return true;
    } else {
      return false;
    }
  }

  template <class I>
  static bool Number(void* p, I v) {
    if constexpr (IsOptional<T>::value) {
      return Target<typename T::value_type>::template Number<I>(&Of(p).emplace(), v);
    } else if constexpr (std::is_same_v<T, bool>) {
      return false;
    } else if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> raw{};
      if (!FitNumber(v, raw)) return false;
      Of(p) = static_cast<T>(raw);
      return true;
    } else if constexpr (std::is_integral_v<T>) {
      return FitNumber(v, Of(p));
    } else if constexpr (std::is_floating_point_v<T>) {
      return FitFloating(static_cast<double>(v), Of(p));
    } else {
      return false;
    }
  }
  // An integer field from any number of the text.
  template <class I, class N>
  static bool FitNumber(I v, N& out) {
    if constexpr (std::is_floating_point_v<I>) {
      return FitWhole(v, out) == Fit::Yes;
    } else {
      return FitInteger(v, out) == Fit::Yes;
    }
  }
  static bool Integer(void* p, int64_t v) { return Number(p, v); }
  static bool UnsignedInteger(void* p, uint64_t v) { return Number(p, v); }
  static bool Floating(void* p, double v) { return Number(p, v); }

  static bool Text(void* p, std::string& v) {
    if constexpr (IsOptional<T>::value) {
      return Target<typename T::value_type>::Text(&Of(p).emplace(), v);
    } else if constexpr (std::is_same_v<T, std::string>) {
      Of(p) = std::move(v);
      return true;
    } else {
      return false;
    }
  }

  static Opened OpenObject(void* p) {
    if constexpr (IsOptional<T>::value) {
      return Target<typename T::value_type>::OpenObject(&Of(p).emplace());
    } else if constexpr (IsStringMap<T>::value) {
      Of(p).clear();
      return {{p, &kOps}, Container::Map};
    } else if constexpr (ListedRecord<T>) {
      return {{p, &kOps}, Container::Record};
    } else {
      return {};  // a scalar, an array, or a record read by a hand-written from_json
    }
  }

  static Opened OpenArray(void* p) {
    if constexpr (IsOptional<T>::value) {
      return Target<typename T::value_type>::OpenArray(&Of(p).emplace());
    } else if constexpr (IsVector<T>::value) {
      Of(p).clear();
      return {{p, &kOps}, Container::Array};
    } else {
      return {};
    }
  }

  static Slot Field(void* p, std::string_view key, int& index) {
    if constexpr (ListedRecord<T>) {
      return json_record_field(Of(p), key, index);
    } else {
      return {};
    }
  }

  static Slot Entry(void* p, std::string_view key) {
    if constexpr (IsStringMap<T>::value) {
      auto [it, added] = Of(p).try_emplace(std::string(key));
      if (!added) return {};
      return SlotOf(it->second);
    } else {
      return {};
    }
  }

  static Slot Element(void* p) {
    if constexpr (IsVector<T>::value) {
      return SlotOf(Of(p).emplace_back());
    } else {
      return {};
    }
  }

  static constexpr Ops kOps = {&Boolean,    &Integer,   &UnsignedInteger, &Floating, &Text,
                               &OpenObject, &OpenArray, &Field,           &Entry,    &Element};
};

template <class T>
Slot SlotOf(T& value) {
  return {&value, &Target<T>::kOps};
}

}  // namespace json_record
