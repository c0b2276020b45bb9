// The name of an engine object: one immutable string shared by the objects that bear it. A copy
// of a template's object takes its source's name for a count step instead of a new string, and
// the copies of one template share their root's suffixed name ("<name>(Clone)"), which the
// source's name keeps once made. An empty name holds nothing. The counts are plain adds: names,
// like the objects that bear them, are made, copied and let go on their engine's thread only.
// A suffix is a string literal (NameSuffix), so that the suffix a kept name was made with is told
// by its address, without reading either text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// The suffix of a copy's name: a string literal, or none. Only a constant can be one, so its text
// stays where it is and never changes: one address is one text.
class NameSuffix {
 public:
  constexpr NameSuffix() = default;
  template <std::size_t N>
  consteval NameSuffix(const char (&literal)[N]) : m_text(literal) {}  // NOLINT(google-explicit-constructor)

  constexpr std::string_view text() const { return m_text; }
  constexpr bool empty() const { return m_text.empty(); }

 private:
  std::string_view m_text;
};

class ObjectName {
 public:
  ObjectName() = default;
  explicit ObjectName(std::string&& text);  // taken over, not copied again
  ObjectName(const ObjectName& other) noexcept : m_shared(other.m_shared) {
    if (m_shared) ++m_shared->owners;
  }
  ObjectName(ObjectName&& other) noexcept : m_shared(std::exchange(other.m_shared, nullptr)) {}
  ObjectName& operator=(ObjectName other) noexcept {
    std::swap(m_shared, other.m_shared);
    return *this;
  }
  ~ObjectName() {
    if (m_shared && --m_shared->owners == 0) Free(m_shared);
  }

  // Renames: a name borne by this owner only is changed in place (its string stays where it was),
  // a shared one is left to its other owners for a new one.
  void Assign(std::string&& text);

  const std::string& str() const { return m_shared ? m_shared->text : NoText(); }
  // This name with `suffix` appended; an empty suffix gives this name itself. Every call with the
  // same suffix gives the same shared name, made on the first.
  ObjectName WithSuffix(NameSuffix suffix) const { return suffix.empty() ? *this : Suffixed(suffix.text()); }

 private:
  struct Shared {
    std::size_t owners;
    std::string text;
    Shared* suffixed;      // `text` with the suffix last asked appended (one owner of it), or null
    const char* suffixAt;  // where that suffix's literal lies (`suffixed` not null)
  };
  explicit ObjectName(Shared* held) : m_shared(held) {}  // takes over one owner of `held`
  ObjectName Suffixed(std::string_view suffix) const;    // WithSuffix for a literal not empty
  static Shared* Make(std::string&& text);
  static void Free(Shared* shared);

  // The text of an empty name. A local static: where the library's empty string is a constant
  // (GCC) it is made at compile time and read without a guard; elsewhere it is made on first use,
  // so that an object named before the program's static strings are made still reads it whole.
  static const std::string& NoText() {
    static const std::string text;
    return text;
  }
  Shared* m_shared = nullptr;  // null for an empty name
};

}  // namespace engine
