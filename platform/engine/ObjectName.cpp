#include "platform/engine/ObjectName.h"

#include <new>

#include "platform/engine/BlockCache.h"

namespace engine {

ObjectName::ObjectName(std::string&& text) {
  if (!text.empty()) m_shared = Make(std::move(text));
}

void ObjectName::Assign(std::string&& text) {
  if (m_shared && m_shared->owners == 1) {
    m_shared->text = std::move(text);
    if (Shared* suffixed = std::exchange(m_shared->suffixed, nullptr); suffixed && --suffixed->owners == 0)
      Free(suffixed);
    return;
  }
  *this = ObjectName(std::move(text));
}

ObjectName::Shared* ObjectName::Make(std::string&& text) {
  // The shared names of a city's objects are taken down and made again with them: their blocks
  // come from the thread's kept blocks, as the objects' own.
  void* block = detail::TakeBlock(sizeof(Shared));
  return ::new (block) Shared{1, std::move(text), nullptr, nullptr};
}

void ObjectName::Free(Shared* shared) {
  // A suffixed name may hold a suffixed name of its own: the chain is let go in a loop.
  while (shared) {
    Shared* next = shared->suffixed;
    shared->~Shared();
    detail::GiveBlock(shared, sizeof(Shared));
    shared = next && --next->owners == 0 ? next : nullptr;
  }
}

ObjectName ObjectName::Suffixed(std::string_view suffix) const {
  if (!m_shared) return ObjectName(std::string(suffix));
  Shared* made = m_shared->suffixed;
  // The kept name starts with this name's text (which never changes). Asked with the literal it
  // was made with (every copy of a template is), it is the one without a look at either text;
  // another literal of the same text (from another translation unit) is told by its suffix.
  if (!made || m_shared->suffixAt != suffix.data()) {
    const std::string& text = m_shared->text;
    if (!made || made->text.size() != text.size() + suffix.size() ||
        std::string_view(made->text).substr(text.size()) != suffix) {
      std::string joined;
      joined.reserve(text.size() + suffix.size());
      joined.append(text).append(suffix);
      Shared* fresh = Make(std::move(joined));
      if (made && --made->owners == 0) Free(made);
      m_shared->suffixed = made = fresh;
    }
    m_shared->suffixAt = suffix.data();
  }
  ++made->owners;
  return ObjectName(made);
}

}  // namespace engine
