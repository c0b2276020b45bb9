#include "WireForm.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/wire_format_lite.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Network {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::internal::WireFormatLite;

// [SECTION] Plans
//
// The encoding is checked against a plan of the record type built once from its descriptor:
// per field number the wire type libprotobuf writes and what the wire form asks of the field.

struct MessagePlan;

enum class Rule : std::uint8_t {
  Keep,            // written as it stands (repeated numbers and texts, required texts)
  OptionalNumber,  // dropped when it holds its default
  OptionalText,    // dropped when it holds its default
  Nested,          // a nested record: its own encoding is brought to wire form
  RequiredNumber,  // must be present; the default is written when it is not
};

enum class Compare : std::uint8_t { Raw, Float, Double };

struct FieldPlan {
  int number = 0;
  std::uint32_t wireType = 0;
  Rule rule = Rule::Keep;
  Compare compare = Compare::Raw;
  bool repeated = false;
  std::uint64_t defaultBits = 0;  // the default as it goes on the wire (varint value or fixed bits)
  double defaultReal = 0;         // float and double defaults, compared as numbers (-0.0 == 0.0)
  std::string defaultText;
  int requiredIndex = -1;
  const MessagePlan* nested = nullptr;
};

// What the check does for a one-byte tag (numbers 1 to 15), looked up without the field plan.
enum class Fast : std::uint8_t {
  General,     // the general path decides
  ZeroVarint,  // optional varint with default 0: one 00 byte means "at its default"
  EmptyText,   // optional text with default empty: length 00 means "at its default"
  KeepVarint,  // repeated varint
  Nested,      // nested record
};

struct FastEntry {
  Fast action = Fast::General;
  bool repeated = false;
  const MessagePlan* nested = nullptr;
};

// What the rewrite of a flat record (see MessagePlan::flat) knows of a tag byte. The low byte
// is 0 when it is not one of the type's tags, else the tag plus 1 (so that one compare with the
// least tag allowed tells both). The high byte is the least tag that may follow it (a multiple
// of 8), plus kDropZero for an optional number, whose one-byte value 00 is its default.
constexpr unsigned kDropZero = 1;
constexpr unsigned kLeastTag = 0xF8;

struct MessagePlan {
  // No required numbers and only zero or empty defaults, here and in every nested type: an
  // encoding without a 00 byte is then in wire form (a number or text at such a default is
  // written with a 00 byte).
  bool zeroDefaultsOnly = false;
  std::array<FastEntry, 128> fast{};  // by one-byte tag
  // Every field a number or flag with a one-byte tag, optional with default 0 or repeated: the
  // record is then rewritten field by field (WriteFlatFields) with this table.
  bool flat = false;
  std::array<std::uint16_t, 256> flatTags{};               // by tag byte
  std::vector<FieldPlan> fields;                           // by ascending number
  std::vector<const FieldPlan*> byNumber;                  // dense index for numbers up to kDenseLimit
  std::vector<std::vector<std::uint8_t>> requiredDefault;  // tag and default value, per required number
  std::vector<const FieldPlan*> required;                  // by ascending number

  const FieldPlan* Find(std::uint32_t number) const {
    if (number < byNumber.size()) [[likely]]
      return byNumber[number];
    auto it = std::lower_bound(fields.begin(), fields.end(), number, [](const FieldPlan& f, std::uint32_t n) {
      return static_cast<std::uint32_t>(f.number) < n;
    });
    return it != fields.end() && static_cast<std::uint32_t>(it->number) == number ? &*it : nullptr;
  }
};

constexpr int kDenseLimit = 1024;

std::size_t EncodeVarint(std::uint64_t value, std::uint8_t* to) {
  std::size_t size = 0;
  while (value >= 0x80) {
    to[size++] = static_cast<std::uint8_t>(value | 0x80);
    value >>= 7;
  }
  to[size++] = static_cast<std::uint8_t>(value);
  return size;
}

void AppendVarint(std::vector<std::uint8_t>& out, std::uint64_t value) {
  std::uint8_t bytes[10];
  out.insert(out.end(), bytes, bytes + EncodeVarint(value, bytes));
}

void AppendFixed(std::vector<std::uint8_t>& out, std::uint64_t bits, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

template <class To, class From>
To Bits(From value) {
  To bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The default of a number field as libprotobuf puts it on the wire.
void SetDefault(FieldPlan& plan, const FieldDescriptor& field) {
  switch (field.type()) {
    case FieldDescriptor::TYPE_INT32:
      plan.defaultBits = static_cast<std::uint64_t>(static_cast<std::int64_t>(field.default_value_int32()));
      break;
    case FieldDescriptor::TYPE_SINT32:
      plan.defaultBits = WireFormatLite::ZigZagEncode32(field.default_value_int32());
      break;
    case FieldDescriptor::TYPE_SFIXED32:
      plan.defaultBits = static_cast<std::uint32_t>(field.default_value_int32());
      break;
    case FieldDescriptor::TYPE_INT64:
    case FieldDescriptor::TYPE_SFIXED64:
      plan.defaultBits = static_cast<std::uint64_t>(field.default_value_int64());
      break;
    case FieldDescriptor::TYPE_SINT64:
      plan.defaultBits = WireFormatLite::ZigZagEncode64(field.default_value_int64());
      break;
    case FieldDescriptor::TYPE_UINT32:
    case FieldDescriptor::TYPE_FIXED32: plan.defaultBits = field.default_value_uint32(); break;
    case FieldDescriptor::TYPE_UINT64:
    case FieldDescriptor::TYPE_FIXED64: plan.defaultBits = field.default_value_uint64(); break;
    case FieldDescriptor::TYPE_BOOL: plan.defaultBits = field.default_value_bool() ? 1 : 0; break;
    case FieldDescriptor::TYPE_ENUM:
      plan.defaultBits =
          static_cast<std::uint64_t>(static_cast<std::int64_t>(field.default_value_enum()->number()));
      break;
    case FieldDescriptor::TYPE_FLOAT:
      plan.compare = Compare::Float;
      plan.defaultReal = field.default_value_float();
      plan.defaultBits = Bits<std::uint32_t>(field.default_value_float());
      break;
    case FieldDescriptor::TYPE_DOUBLE:
      plan.compare = Compare::Double;
      plan.defaultReal = field.default_value_double();
      plan.defaultBits = Bits<std::uint64_t>(field.default_value_double());
      break;
    default: break;
  }
}

FastEntry FastFor(const FieldPlan& f) {
  FastEntry entry;
  entry.repeated = f.repeated;
  const bool varint = f.wireType == WireFormatLite::WIRETYPE_VARINT;
  if (f.rule == Rule::OptionalNumber && varint && f.defaultBits == 0) entry.action = Fast::ZeroVarint;
  if (f.rule == Rule::OptionalText && f.defaultText.empty()) entry.action = Fast::EmptyText;
  if (f.rule == Rule::Keep && f.repeated && varint) entry.action = Fast::KeepVarint;
  if (f.rule == Rule::Nested) {
    entry.action = Fast::Nested;
    entry.nested = f.nested;
  }
  return entry;
}

class PlanCache {
 public:
  // A plan is published whole: built and settled first, then put where readers find it, and
  // never written again (TCPClient encodes from any thread).
  const MessagePlan& For(const Descriptor& type) {
    {
      std::shared_lock lock(m_lock);
      auto it = m_plans.find(&type);
      if (it != m_plans.end()) return *it->second;
    }
    std::unique_lock lock(m_lock);
    PlanMap fresh;
    const MessagePlan& plan = Build(type, fresh);
    SettleZeroDefaults(fresh);
    m_plans.merge(fresh);
    return plan;
  }

 private:
  using PlanMap = std::unordered_map<const Descriptor*, std::unique_ptr<MessagePlan>>;

  // Called under the exclusive lock. A plan is linked to the plans of its nested types: the
  // published ones, or new ones built first into fresh (a type that nests itself gets its own,
  // still unfinished, plan).
  MessagePlan& Build(const Descriptor& type, PlanMap& fresh) {
    if (auto published = m_plans.find(&type); published != m_plans.end()) return *published->second;
    auto [it, inserted] = fresh.try_emplace(&type);
    if (!inserted) return *it->second;
    it->second = std::make_unique<MessagePlan>();
    MessagePlan& plan = *it->second;
    for (int i = 0; i < type.field_count(); ++i) {
      const FieldDescriptor& field = *type.field(i);
      FieldPlan f;
      f.number = field.number();
      f.repeated = field.is_repeated();
      f.wireType =
          field.is_packed()
              ? WireFormatLite::WIRETYPE_LENGTH_DELIMITED
              : WireFormatLite::WireTypeForFieldType(static_cast<WireFormatLite::FieldType>(field.type()));
      const bool text = field.cpp_type() == FieldDescriptor::CPPTYPE_STRING;
      if (field.type() == FieldDescriptor::TYPE_MESSAGE) {
        f.rule = Rule::Nested;
        f.nested = &Build(*field.message_type(), fresh);
      } else if (field.type() == FieldDescriptor::TYPE_GROUP || field.is_repeated()) {
        f.rule = Rule::Keep;
      } else if (field.is_required() || field.type() == FieldDescriptor::TYPE_BYTES) {
        // Raw bytes default to null, so an empty byte string is a value and is written.
        f.rule = text ? Rule::Keep : Rule::RequiredNumber;
      } else {
        f.rule = text ? Rule::OptionalText : Rule::OptionalNumber;
      }
      if (text) f.defaultText = field.default_value_string();
      if (f.rule == Rule::OptionalNumber || f.rule == Rule::RequiredNumber) SetDefault(f, field);
      plan.fields.push_back(std::move(f));
    }
    std::sort(plan.fields.begin(), plan.fields.end(),
              [](const FieldPlan& a, const FieldPlan& b) { return a.number < b.number; });
    int dense = 0;
    for (const FieldPlan& f : plan.fields)
      if (f.number < kDenseLimit) dense = std::max(dense, f.number + 1);
    plan.byNumber.assign(dense, nullptr);
    plan.flat = std::all_of(plan.fields.begin(), plan.fields.end(), [](const FieldPlan& f) {
      const FastEntry fast = FastFor(f);
      return f.number < 16 && (fast.action == Fast::ZeroVarint || fast.action == Fast::KeepVarint);
    });
    for (FieldPlan& f : plan.fields) {
      if (plan.flat) {
        const unsigned tag = static_cast<unsigned>(f.number) << 3 | f.wireType;
        const unsigned after = static_cast<unsigned>(f.repeated ? f.number : f.number + 1) << 3 |
                               (f.rule == Rule::OptionalNumber ? kDropZero : 0);
        plan.flatTags[tag] = static_cast<std::uint16_t>(after << 8 | (tag + 1));
      }
      if (f.number < kDenseLimit) plan.byNumber[f.number] = &f;
      if (f.number < 16) plan.fast[f.number << 3 | f.wireType] = FastFor(f);
      if (f.rule != Rule::RequiredNumber) continue;
      f.requiredIndex = static_cast<int>(plan.required.size());
      plan.required.push_back(&f);
      std::vector<std::uint8_t> bytes;
      AppendVarint(bytes,
                   WireFormatLite::MakeTag(f.number, static_cast<WireFormatLite::WireType>(f.wireType)));
      if (f.wireType == WireFormatLite::WIRETYPE_FIXED32)
        AppendFixed(bytes, f.defaultBits, 4);
      else if (f.wireType == WireFormatLite::WIRETYPE_FIXED64)
        AppendFixed(bytes, f.defaultBits, 8);
      else
        AppendVarint(bytes, f.defaultBits);
      plan.requiredDefault.push_back(std::move(bytes));
    }
    return plan;
  }

  static bool OwnDefaultsAreZero(const MessagePlan& plan) {
    return std::all_of(plan.fields.begin(), plan.fields.end(), [](const FieldPlan& f) {
      switch (f.rule) {
        case Rule::RequiredNumber: return false;
        case Rule::OptionalNumber: return f.defaultBits == 0 && f.defaultReal == 0;
        case Rule::OptionalText: return f.defaultText.empty();
        default: return true;
      }
    });
  }

  // Called under the exclusive lock, before the fresh plans are published: the largest set of
  // them that satisfy zeroDefaultsOnly (types may nest each other, so it is found by removing
  // plans until nothing changes). Published plans are settled already and nest no fresh one.
  static void SettleZeroDefaults(PlanMap& fresh) {
    for (auto& [type, plan] : fresh) plan->zeroDefaultsOnly = OwnDefaultsAreZero(*plan);
    for (bool changed = true; changed;) {
      changed = false;
      for (auto& [type, plan] : fresh) {
        if (!plan->zeroDefaultsOnly) continue;
        for (const FieldPlan& f : plan->fields) {
          if (f.nested != nullptr && !f.nested->zeroDefaultsOnly) {
            plan->zeroDefaultsOnly = false;
            changed = true;
            break;
          }
        }
      }
    }
  }

  std::shared_mutex m_lock;
  PlanMap m_plans;
};

PlanCache& Plans() {
  static PlanCache cache;
  return cache;
}

// [SECTION] Check and rewrite
//
// The encoding comes from libprotobuf: known fields in ascending number, then the unknown ones.
// The first field that the plan does not know (or that breaks the ascending order) starts the
// unknown fields, which are always written as they stand. A malformed encoding is not expected;
// if met, the rest is kept as it stands.

// Length of the varint at p, from one 8-byte load when the buffer holds 8 bytes from p (a varint
// length of 1 to 3 bytes would otherwise be a hard-to-predict loop); 0 when it runs past end.
[[gnu::always_inline]] inline int VarintLength(const std::uint8_t* p, const std::uint8_t* end,
                                               const std::uint8_t* limit) {
  if constexpr (std::endian::native == std::endian::little) {
    if (limit - p >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, sizeof word);
      const std::uint64_t stops = ~word & 0x8080808080808080ull;
      if (stops != 0) {
        const int length = std::countr_zero(stops) / 8 + 1;
        return length <= end - p ? length : 0;
      }
    }
  }
  for (int length = 1; length <= 10 && length <= end - p; ++length)
    if (p[length - 1] < 0x80) return length;
  return 0;
}

// Whether [p, end) holds a 00 byte. Short ranges are tested 8 bytes at a time (reading ahead up
// to limit, with the bytes past end masked), long ones with memchr.
[[gnu::always_inline]] inline bool HasZeroByte(const std::uint8_t* p, const std::uint8_t* end,
                                               const std::uint8_t* limit) {
  constexpr std::uint64_t kLow = 0x0101010101010101ull;
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;
  if (p == end) return false;
  if (std::endian::native != std::endian::little || end - p > 32)
    return std::memchr(p, 0, static_cast<std::size_t>(end - p)) != nullptr;
#if defined(__SSE2__)
  if (end - p <= 16 && limit - p >= 16) {  // the usual small record: one 16-byte compare
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const auto zeros = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_setzero_si128())));
    return (zeros & ((1u << (end - p)) - 1)) != 0;
  }
#endif
  while (p < end) {
    std::uint64_t word = ~std::uint64_t{0};
    const std::ptrdiff_t rest = end - p;
    if (limit - p >= 8) {
      std::memcpy(&word, p, sizeof word);
      if (rest < 8) word |= ~std::uint64_t{0} << (8 * rest);
    } else {
      std::memcpy(&word, p, static_cast<std::size_t>(std::min<std::ptrdiff_t>(rest, 8)));
    }
    if (((word - kLow) & ~word & kHigh) != 0) return true;
    p += 8;
  }
  return false;
}

struct Reader {
  const std::uint8_t* p;
  const std::uint8_t* end;
  const std::uint8_t* limit;  // end of the whole buffer: reads ahead stay below it

  bool Varint(std::uint64_t& value) {
    if (p < end && *p < 0x80) {
      value = *p++;
      return true;
    }
    value = 0;
    for (int shift = 0; shift < 64 && p < end; shift += 7) {
      const std::uint8_t b = *p++;
      value |= static_cast<std::uint64_t>(b & 0x7F) << shift;
      if (b < 0x80) return true;
    }
    return false;
  }
  bool Fixed(std::uint64_t& value, int width) {
    if (end - p < width) return false;
    value = 0;
    for (int i = 0; i < width; ++i) value |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    p += width;
    return true;
  }
  // Reads a length-delimited payload.
  bool Payload(Reader& payload) {
    std::uint64_t length = 0;
    if (!Varint(length) || length > static_cast<std::uint64_t>(end - p)) return false;
    payload = {p, p + length, limit};
    p += length;
    return true;
  }
  bool Value(std::uint32_t wireType, std::uint64_t& value) {
    switch (wireType) {
      case WireFormatLite::WIRETYPE_VARINT: return Varint(value);
      case WireFormatLite::WIRETYPE_FIXED64: return Fixed(value, 8);
      case WireFormatLite::WIRETYPE_FIXED32: return Fixed(value, 4);
      default: return false;
    }
  }
  bool Skip(std::uint32_t wireType, int depth = 0) {
    std::uint64_t value = 0;
    Reader payload{};
    switch (wireType) {
      case WireFormatLite::WIRETYPE_LENGTH_DELIMITED: return Payload(payload);
      case WireFormatLite::WIRETYPE_START_GROUP:
        while (depth < 64 && Varint(value)) {
          const auto type = static_cast<std::uint32_t>(value & 7);
          if (type == WireFormatLite::WIRETYPE_END_GROUP) return true;
          if (!Skip(type, depth + 1)) return false;
        }
        return false;
      default: return Value(wireType, value);
    }
  }
  // The plan of the next field, or null when it is not a known field in order (unknown fields
  // from here on). A tag that cannot be read counts as unknown.
  const FieldPlan* Field(const MessagePlan& plan, int& lastKnown, std::uint32_t& wireType) {
    std::uint64_t tag = 0;
    if (!Varint(tag) || tag > UINT32_MAX) return nullptr;
    wireType = static_cast<std::uint32_t>(tag & 7);
    const FieldPlan* f = plan.Find(static_cast<std::uint32_t>(tag >> 3));
    if (f == nullptr || f->wireType != wireType || f->number < lastKnown ||
        (f->number == lastKnown && !f->repeated))
      return nullptr;
    lastKnown = f->number;
    return f;
  }
};

// Entries of a repeated nested field follow each other, each behind the same one-byte tag. For
// a zeroDefaultsOnly type, every entry that ends before the next 00 byte is in wire form, so
// those are passed by their lengths alone. Returns the end of the entries from start that are
// passed (start when the first holds a 00 byte or the type is not such). nextZero keeps the
// position of the next 00 byte of the record (its end when there is none) between calls, so
// that the record is searched once.
const std::uint8_t* SkipCleanEntries(const FastEntry& fast, const std::uint8_t* start, const Reader& in,
                                     const std::uint8_t*& nextZero) {
  if (!fast.repeated || !fast.nested->zeroDefaultsOnly) return start;
  if (nextZero < start) {
    const void* zero = std::memchr(start, 0, static_cast<std::size_t>(in.end - start));
    nextZero = zero != nullptr ? static_cast<const std::uint8_t*>(zero) : in.end;
  }
  const std::uint8_t tag = *start;
  const std::uint8_t* p = start;
  while (p < nextZero && *p == tag) {
    Reader entry{p + 1, in.end, in.limit};
    Reader payload{};
    if (!entry.Payload(payload) || entry.p > nextZero) break;
    p = entry.p;
  }
  return p;
}

bool HoldsDefault(const FieldPlan& f, std::uint64_t value) {
  switch (f.compare) {
    case Compare::Float:
      return Bits<float>(static_cast<std::uint32_t>(value)) == static_cast<float>(f.defaultReal);
    case Compare::Double: return Bits<double>(value) == f.defaultReal;
    case Compare::Raw: break;
  }
  return value == f.defaultBits;
}

bool IsDefaultText(const FieldPlan& f, const Reader& text) {
  const auto size = static_cast<std::size_t>(text.end - text.p);
  return size == f.defaultText.size() && std::memcmp(text.p, f.defaultText.data(), size) == 0;
}

// Whether the encoding already is the wire form: the fast check made for every encode.
bool IsWireForm(const MessagePlan& plan, Reader in) {
  if (plan.zeroDefaultsOnly && !HasZeroByte(in.p, in.end, in.limit)) return true;
  if (plan.required.size() > 64) return false;  // left to the rewrite
  std::uint64_t seen = 0;
  int lastKnown = 0;
  std::uint32_t wireType = 0;
  const std::uint8_t* nextZero = nullptr;  // see SkipCleanEntries
  while (in.p < in.end) {
    // One-byte tags of the common kinds, straight from the tag table.
    const std::uint8_t tag = *in.p;
    const FastEntry& fast = plan.fast[tag & 0x7F];
    if (tag < 0x80 && fast.action != Fast::General) {
      const int number = tag >> 3;
      if (number < lastKnown || (number == lastKnown && !fast.repeated)) break;
      lastKnown = number;
      if (++in.p >= in.end) return true;
      switch (fast.action) {
        case Fast::ZeroVarint:
          if (*in.p == 0) return false;
          [[fallthrough]];
        case Fast::KeepVarint: {
          const int length = VarintLength(in.p, in.end, in.limit);
          if (length == 0) return true;
          in.p += length;
          continue;
        }
        case Fast::EmptyText:
          if (*in.p == 0) return false;
          break;
        case Fast::Nested: {
          if (const std::uint8_t* clean = SkipCleanEntries(fast, in.p - 1, in, nextZero); clean != in.p - 1) {
            in.p = clean;
            continue;
          }
          Reader payload{};
          if (!in.Payload(payload)) return true;
          if (fast.nested->zeroDefaultsOnly && !HasZeroByte(payload.p, payload.end, payload.limit)) continue;
          if (!IsWireForm(*fast.nested, payload)) return false;
          continue;
        }
        case Fast::General: break;
      }
      if (!in.Skip(WireFormatLite::WIRETYPE_LENGTH_DELIMITED)) return true;
      continue;
    }
    const FieldPlan* f = in.Field(plan, lastKnown, wireType);
    if (f == nullptr) break;
    std::uint64_t value = 0;
    Reader payload{};
    switch (f->rule) {
      case Rule::OptionalNumber:
        if (!in.Value(wireType, value)) return true;
        if (HoldsDefault(*f, value)) return false;
        break;
      case Rule::OptionalText:
        if (!in.Payload(payload)) return true;
        if (IsDefaultText(*f, payload)) return false;
        break;
      case Rule::Nested:
        if (!in.Payload(payload)) return true;
        if (!IsWireForm(*f->nested, payload)) return false;
        break;
      case Rule::RequiredNumber:
        seen |= std::uint64_t{1} << f->requiredIndex;
        if (!in.Skip(wireType)) return true;
        break;
      case Rule::Keep:
        if (!in.Skip(wireType)) return true;
        break;
    }
  }
  const std::uint64_t all =
      plan.required.size() == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << plan.required.size()) - 1;
  return seen == all;
}

// The rewrite's output: written at a position in a vector that grows when a write would pass
// its end (keeping kSlack bytes spare past the position), and is cut to what was written by
// Finish.
class Writer {
 public:
  Writer(std::vector<std::uint8_t>& out, std::size_t expected) : m_out(out) {
    m_out.resize(expected + kSlack);
  }

  std::size_t Size() const { return m_used; }
  std::uint8_t* At(std::size_t pos) { return m_out.data() + pos; }
  // n bytes of room at Size(), counted as written.
  std::uint8_t* Append(std::size_t n) {
    if (m_out.size() - m_used < n + kSlack) [[unlikely]]
      m_out.resize(std::max(m_out.size() * 2, m_used + n + kSlack));
    std::uint8_t* at = m_out.data() + m_used;
    m_used += n;
    return at;
  }
  // Copies [from, to); limit is the end of the buffer that holds them. Short runs (most of
  // them: a few fields between two dropped ones) go as one fixed-size copy into the slack.
  void Copy(const std::uint8_t* from, const std::uint8_t* to, const std::uint8_t* limit) {
    const auto n = static_cast<std::size_t>(to - from);
    std::uint8_t* at = Append(n);
    if (n <= kSlack && limit - from >= static_cast<std::ptrdiff_t>(kSlack))
      std::memcpy(at, from, kSlack);
    else if (n != 0)
      std::memcpy(at, from, n);
  }
  // Moves the bytes from pos to the end by the given distance (up when negative).
  void Shift(std::size_t pos, std::ptrdiff_t by) {
    const std::size_t tail = m_used - pos;
    if (by > 0)
      Append(static_cast<std::size_t>(by));
    else
      m_used -= static_cast<std::size_t>(-by);
    std::memmove(At(pos + by), At(pos), tail);
  }
  // Room for n bytes at Size() (and the slack past them), written through the pointer and
  // counted by Commit.
  std::uint8_t* Reserve(std::size_t n) {
    if (m_out.size() - m_used < n + kSlack) [[unlikely]]
      m_out.resize(std::max(m_out.size() * 2, m_used + n + kSlack));
    return m_out.data() + m_used;
  }
  // Counts what was written through Reserve's pointer, up to end.
  void Commit(const std::uint8_t* end) { m_used = static_cast<std::size_t>(end - m_out.data()); }
  void Finish() { m_out.resize(m_used); }

 private:
  static constexpr std::size_t kSlack = 16;

  std::vector<std::uint8_t>& m_out;
  std::size_t m_used = 0;
};

void WriteWireForm(const MessagePlan& plan, Reader in, Writer& out);

// The required numbers of one record: which were met, and the defaults of those that were not,
// written in tag order before the first field above them.
class RequiredNumbers {
 public:
  explicit RequiredNumbers(const MessagePlan& plan)
      : m_plan(plan), m_heap(plan.required.size() > 256 ? (plan.required.size() + 63) / 64 : 0) {}

  bool Pending() const { return m_next < m_plan.required.size(); }
  void Met(int index) { Seen()[index / 64] |= std::uint64_t{1} << (index % 64); }
  // Writes the defaults of the numbers below number that were not met; run is the start of the
  // bytes not yet copied, which are flushed up to at first.
  void WriteBelow(std::uint64_t number, const std::uint8_t* at, const std::uint8_t*& run, const Reader& in,
                  Writer& out) {
    for (; Pending() && static_cast<std::uint64_t>(m_plan.required[m_next]->number) < number; ++m_next) {
      if ((Seen()[m_next / 64] >> (m_next % 64) & 1) != 0) continue;
      out.Copy(run, at, in.limit);
      run = at;
      const auto& bytes = m_plan.requiredDefault[m_next];
      out.Copy(bytes.data(), bytes.data() + bytes.size(), bytes.data() + bytes.size());
    }
  }

 private:
  std::uint64_t* Seen() { return m_heap.empty() ? m_inline.data() : m_heap.data(); }

  const MessagePlan& m_plan;
  std::size_t m_next = 0;
  std::array<std::uint64_t, 4> m_inline{};  // up to 256 numbers
  std::vector<std::uint64_t> m_heap;
};

// The same for a record without required numbers (most of them): nothing to track.
struct NoRequiredNumbers {
  explicit NoRequiredNumbers(const MessagePlan&) {}
  static constexpr bool Pending() { return false; }
  static void Met(int) {}
  static void WriteBelow(std::uint64_t, const std::uint8_t*, const std::uint8_t*&, const Reader&, Writer&) {}
};

// Writes a nested record's payload: one in wire form for certain stays in the run; any other
// is written anew behind its tag with its new length, and run moved past it.
void WriteNested(const MessagePlan& type, const std::uint8_t* afterTag, const Reader& payload,
                 const std::uint8_t*& run, Writer& out) {
  if (type.zeroDefaultsOnly && !HasZeroByte(payload.p, payload.end, payload.limit)) return;
  out.Copy(run, afterTag, payload.limit);
  const auto room = static_cast<std::size_t>(payload.p - afterTag);  // the length as libprotobuf wrote it
  const std::size_t lengthPos = out.Size();
  out.Append(room);
  WriteWireForm(type, payload, out);
  const std::size_t contentSize = out.Size() - lengthPos - room;
  if (room == 1 && contentSize < 0x80) {  // the usual small record: one length byte as before
    *out.At(lengthPos) = static_cast<std::uint8_t>(contentSize);
  } else {
    std::uint8_t length[10];
    const std::size_t lengthSize = EncodeVarint(contentSize, length);
    if (lengthSize != room)
      out.Shift(lengthPos + room,
                static_cast<std::ptrdiff_t>(lengthSize) - static_cast<std::ptrdiff_t>(room));
    std::memcpy(out.At(lengthPos), length, lengthSize);
  }
  run = payload.end;
}

// Writes the wire form of a flat record's fields [p, end) at to and returns the end of what it
// wrote, never more than it read, with 16 bytes of room past that: a kept field goes as one
// fixed-size copy, an optional number holding 00 is left out. From the first byte that is not
// one of the type's fields in order (unknown fields, or an unreadable rest) the bytes are
// copied as they stand, as WriteFields does.
[[gnu::always_inline]] inline std::uint8_t* WriteFlatFields(const MessagePlan& plan, const std::uint8_t* p,
                                                            const std::uint8_t* end,
                                                            const std::uint8_t* limit, std::uint8_t* to) {
  unsigned least = 0;  // the least tag the next field may have
  // Below fastEnd, 16 bytes can be read at p: a field (tag and value, at most 8 bytes here) is
  // read and copied whole from one load.
  const std::uint8_t* const fastEnd = limit - p >= 16 ? std::min(end, limit - 15) : p;
#if defined(__SSE2__)
  // Where the fields of 16 bytes end, from one load: the bytes below 0x80 are, in turn, a
  // field's one-byte tag and its value's last byte, so walking that mask takes a field's end
  // from a register instead of from a load that waits on the field before it.
  while (p < fastEnd) {
    const std::uint8_t* const base = p;
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    unsigned ends = ~static_cast<unsigned>(_mm_movemask_epi8(bytes)) & 0xFFFF;
    for (;;) {
      const unsigned entry = plan.flatTags[*p];
      if ((entry & 0xFF) <= least) goto general;  // not the type's next field (or a long tag)
      ends &= ends - 1;                           // the tag's own byte
      if (ends == 0) break;                       // the value runs past these 16 bytes
      const std::uint8_t* const next = base + std::countr_zero(ends) + 1;
      if (next - p > 8 || next > end) goto general;  // a value over 7 bytes, or a cut one
      std::memcpy(to, p, 16);                        // into the slack
      const bool drop = (entry >> 8 & kDropZero) != 0 && p[1] == 0;
      to += drop ? 0 : next - p;
      least = entry >> 8 & kLeastTag;
      p = next;
      ends &= ends - 1;  // the value's last byte
      if (p >= fastEnd) goto general;
    }
    if (p == base) break;  // one field of 16 bytes or more: the general form decides
  }
general:
#else
  // The same from one 8-byte load a field, where each field's end waits on that load.
  while (std::endian::native == std::endian::little && p < fastEnd) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    const unsigned entry = plan.flatTags[word & 0xFF];
    const std::uint64_t stops = ~word & 0x8080808080808000ull;  // value bytes that end it
    if (((entry & 0xFF) <= least) | (stops == 0)) break;
    const std::uint8_t* const next = p + std::countr_zero(stops) / 8 + 1;
    if (next > end) break;
    std::memcpy(to, p, 16);  // into the slack
    const bool drop = (entry >> 8 & kDropZero) != 0 && (word & 0xFF00) == 0;
    to += drop ? 0 : next - p;
    least = entry >> 8 & kLeastTag;
    p = next;
  }
#endif
  // The general form of the same, near the end of the buffer or for a long value.
  while (p < end) {
    const unsigned entry = plan.flatTags[*p];
    if ((entry & 0xFF) <= least) break;
    const int length = VarintLength(p + 1, end, limit);
    if (length == 0) break;
    const auto size = static_cast<std::size_t>(length) + 1;
    if ((entry >> 8 & kDropZero) == 0 || p[1] != 0) {
      std::memcpy(to, p, size);
      to += size;
    }
    least = entry >> 8 & kLeastTag;
    p += size;
  }
  if (p != end) std::memcpy(to, p, static_cast<std::size_t>(end - p));
  return to + (end - p);
}

// Writes the entries of a nested field of a flat type that follow each other from p (the tag),
// each behind the same one-byte tag and a one-byte length (the usual small record): one in
// wire form stays in the run, any other is written anew. Returns where it stopped; the general
// path goes on from there (p itself when the first entry is not such).
const std::uint8_t* WriteFlatEntries(const MessagePlan& type, bool repeated, const std::uint8_t* p,
                                     const Reader& in, const std::uint8_t*& run, Writer& out) {
  const std::uint8_t tag = *p;
  const std::uint8_t* const end = in.end;
  const std::uint8_t* const limit = in.limit;
  std::uint8_t* to = out.Reserve(static_cast<std::size_t>(end - run));  // what follows only gets shorter
  do {
    if (end - p < 2 || p[1] >= 0x80 || p[1] > end - p - 2) break;
    const std::uint8_t* const payload = p + 2;
    const std::uint8_t* const next = payload + p[1];
    if (HasZeroByte(payload, next, limit)) {
      const auto kept = static_cast<std::size_t>(payload - run);  // up to and with the tag and the length
      if (kept <= 16 && limit - run >= 16)
        std::memcpy(to, run, 16);
      else
        std::memcpy(to, run, kept);
      to += kept;
      std::uint8_t* const length = to - 1;
      to = WriteFlatFields(type, payload, next, limit, to);
      *length = static_cast<std::uint8_t>(to - length - 1);  // never longer than it was
      run = next;
    }
    p = next;
  } while (repeated && p < end && *p == tag);
  out.Commit(to);
  return p;
}

// Writes the wire form of one record's encoding in one pass. Bytes that stay are copied in
// runs; a nested record that may differ is written in place behind its tag. The reading
// position is kept in a local so that the loop over one-byte tags stays in registers.
template <class Required>
void WriteFields(const MessagePlan& plan, Reader in, Writer& out) {
  const std::uint8_t* run = in.p;  // start of the bytes not yet copied
  const std::uint8_t* p = in.p;
  const std::uint8_t* const end = in.end;
  const std::uint8_t* const limit = in.limit;
  Required required(plan);
  int lastKnown = 0;
  while (p < end) {
    const std::uint8_t* start = p;
    // One-byte tags of the common kinds, straight from the tag table.
    const std::uint8_t tag = *p;
    const FastEntry& fast = plan.fast[tag & 0x7F];
    if (tag < 0x80 && fast.action != Fast::General) {
      const int number = tag >> 3;
      if (number < lastKnown || (number == lastKnown && !fast.repeated)) break;
      lastKnown = number;
      if (required.Pending()) required.WriteBelow(static_cast<std::uint64_t>(number), start, run, in, out);
      if (fast.action == Fast::Nested && fast.nested->flat) {
        if (const std::uint8_t* next = WriteFlatEntries(*fast.nested, fast.repeated, start, in, run, out);
            next != start) {
          p = next;
          continue;
        }
      }
      ++p;
      if (fast.action == Fast::ZeroVarint || fast.action == Fast::KeepVarint) {
        if (p < end && *p < 0x80) {  // a one-byte value
          if (*p == 0 && fast.action == Fast::ZeroVarint) {
            out.Copy(run, start, limit);  // dropped: the field holds its default
            run = p + 1;
          }
          ++p;
          continue;
        }
        const int length = VarintLength(p, end, limit);
        if (length == 0) {
          p = start;
          break;
        }
        p += length;
        continue;
      }
      if (fast.action == Fast::EmptyText && p < end && *p == 0) {
        out.Copy(run, start, limit);
        run = ++p;
        continue;
      }
      Reader field{p, end, limit};
      Reader payload{};
      if (!field.Payload(payload)) {
        p = start;
        break;
      }
      p = field.p;
      if (fast.action == Fast::Nested) WriteNested(*fast.nested, start + 1, payload, run, out);
      continue;
    }
    Reader field{p, end, limit};
    std::uint32_t wireType = 0;
    const FieldPlan* f = field.Field(plan, lastKnown, wireType);
    if (f == nullptr) break;
    if (required.Pending()) required.WriteBelow(static_cast<std::uint64_t>(f->number), start, run, in, out);
    const std::uint8_t* afterTag = field.p;
    std::uint64_t value = 0;
    Reader payload{};
    bool read = true;
    bool drop = false;
    switch (f->rule) {
      case Rule::OptionalNumber:
        read = field.Value(wireType, value);
        drop = read && HoldsDefault(*f, value);
        break;
      case Rule::OptionalText:
        read = field.Payload(payload);
        drop = read && IsDefaultText(*f, payload);
        break;
      case Rule::Nested:
        read = field.Payload(payload);
        if (read) WriteNested(*f->nested, afterTag, payload, run, out);
        break;
      case Rule::RequiredNumber:
        required.Met(f->requiredIndex);
        read = field.Skip(wireType);
        break;
      case Rule::Keep: read = field.Skip(wireType); break;
    }
    if (!read) break;
    p = field.p;
    if (drop) {
      out.Copy(run, start, limit);
      run = p;
    }
  }
  required.WriteBelow(UINT64_MAX, p, run, in, out);
  out.Copy(run, end, limit);  // with the unknown fields (or an unreadable rest) as they stand
}

void WriteWireForm(const MessagePlan& plan, Reader in, Writer& out) {
  if (plan.flat) {
    std::uint8_t* const to = out.Reserve(static_cast<std::size_t>(in.end - in.p));  // it only gets shorter
    out.Commit(WriteFlatFields(plan, in.p, in.end, in.limit, to));
  } else if (plan.required.empty()) {
    WriteFields<NoRequiredNumbers>(plan, in, out);
  } else {
    WriteFields<RequiredNumbers>(plan, in, out);
  }
}

}  // namespace

bool WireForm::Normalise(const Descriptor& type, std::span<const std::uint8_t> encoded,
                         std::vector<std::uint8_t>& out) {
  const MessagePlan& plan = Plans().For(type);
  const Reader in{encoded.data(), encoded.data() + encoded.size(), encoded.data() + encoded.size()};
  if (IsWireForm(plan, in)) return true;
  Writer writer(out, encoded.size() + 64);
  WriteWireForm(plan, in, writer);
  writer.Finish();
  return false;
}

}  // namespace Network
