// The name of an engine object: one immutable string shared by the objects that bear it. A copy
// of a template's object takes its source's name for a count step instead of a new string, and
// the copies of one template share their root's suffixed name ("<name>(Clone)"), which the
// source's name keeps once made. An empty name holds nothing. The counts are plain adds: names,
// like the objects that bear them, are made, copied and let go on their engine's thread only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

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

  const std::string& str() const { return m_shared ? m_shared->text : kNoText; }
  // This name with `suffix` appended; an empty suffix gives this name itself. Every call with the
  // same suffix gives the same shared name, made on the first.
  ObjectName WithSuffix(std::string_view suffix) const { return suffix.empty() ? *this : Suffixed(suffix); }

 private:
  struct Shared {
    std::size_t owners;
    std::string text;
    Shared* suffixed;  // `text` with the suffix last asked appended (one owner of it), or null
  };
  explicit ObjectName(Shared* held) : m_shared(held) {}  // takes over one owner of `held`
  ObjectName Suffixed(std::string_view suffix) const;    // WithSuffix for a suffix not empty
  static Shared* Make(std::string&& text);
  static void Free(Shared* shared);

  inline static constinit const std::string kNoText{};
  Shared* m_shared = nullptr;  // null for an empty name
};

}  // namespace engine
