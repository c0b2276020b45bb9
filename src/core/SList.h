// Pooled doubly linked list: elements are allocated in blocks, never freed one by one, and move
// between an idle list and a busy list. The record inside an element is created once with its
// element and reused every time the element is taken again: the taker initialises it.
//
// Walk:  auto& seek = list.GetGlobalBusyListSeek();
//        while (auto* e = seek.GetNextElement()) { ... e->baseElement ...; if (done) list.Push(e); }
// Clear: walk once releasing outside resources, then ClearAllBusy(), then clear any id map.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace SSList {

template <class T>
class SList;
template <class T>
class ListSeek;

// What callers hold: the record and whether the element is idle. Only the list creates them.
template <class T>
class Element {
 public:
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  T baseElement{};       // the record, owned by the element for its whole life
  bool m_inIdle = true;  // true while the element is in the idle list

 protected:
  Element() = default;
  ~Element() = default;
};

// Every element the list creates: the record plus its links.
template <class T>
class ElementControl : public Element<T> {
 public:
  ~ElementControl() = default;

  ElementControl* m_Next = nullptr;   // neighbour towards the tail
  ElementControl* m_Ahead = nullptr;  // neighbour towards the head

 private:
  friend class SList<T>;
  ElementControl() = default;
};

// A cursor over the busy list, from the head (the element taken last) to the tail.
template <class T>
class ListSeek {
 public:
  // The next busy element, or null at the end. The element returned may be given back during
  // the walk: the cursor has already moved past it. The walk ends at an element that is no
  // longer busy (given back or cleared by someone else during the walk).
  Element<T>* GetNextElement() {
    ElementControl<T>* current = m_seekHelper;
    if (current == nullptr || current->m_inIdle) {
      m_seekHelper = nullptr;
      return nullptr;
    }
    m_seekHelper = current->m_Next;
    return current;
  }

 private:
  friend class SList<T>;
  void Start(ElementControl<T>* head, int busyCount) {
    m_seekHelper = head;
    m_inUseSeek = true;
    m_busyCount = busyCount;
  }

  ElementControl<T>* m_seekHelper = nullptr;  // the element the next step returns
  bool m_inUseSeek = false;                   // set whenever the shared cursor is handed out
  int m_busyCount = 0;                        // busy count when the walk started
};

template <class T>
class SList {
 public:
  SList() = default;
  SList(const SList&) = delete;
  SList& operator=(const SList&) = delete;

  // Allocates the first block of p_initBlockMaxNum elements; later blocks are half that size
  // (at least 1). Ignored when the size is below 1 or the pool was initialised already.
  void InitPool(int p_initBlockMaxNum, bool p_autoAddPool) {
    if (p_initBlockMaxNum < 1 || m_initFinished) return;
    m_initBlockMaxNum = p_initBlockMaxNum;
    m_halfBlockMaxNum = p_initBlockMaxNum / 2;
    if (m_halfBlockMaxNum < 1) m_halfBlockMaxNum = p_initBlockMaxNum;
    InitBlock(p_initBlockMaxNum);
    m_initFinished = true;
    m_autoAddPool = p_autoAddPool;
  }

  // Takes the idle head (the element given back last) into the busy list, growing the pool
  // when it is empty and growth is on; null when exhausted with growth off.
  Element<T>* Pop() { return Take(false); }
  // The same with the idle tail.
  Element<T>* PopTail() { return Take(true); }

  // Gives an element back; null and idle elements are ignored.
  void Push(Element<T>* element) {
    if (element == nullptr || element->m_inIdle) return;
    auto* e = static_cast<ElementControl<T>*>(element);
    e->m_inIdle = true;
    --m_currentBusyCount;
    ++m_changes;
    PopBusyList(e);
    PushIdleList(e);
  }

  // Gives every busy element back at once: the busy chain, in its order, is joined after the
  // idle tail. Records are left as they are.
  void ClearAllBusy() {
    if (m_elementBusyHead == nullptr) return;
    for (ElementControl<T>* e = m_elementBusyHead; e != nullptr; e = e->m_Next) e->m_inIdle = true;
    m_currentBusyCount = 0;
    ++m_changes;
    if (m_elementIdleTail == nullptr) {
      m_elementIdleHead = m_elementBusyHead;
    } else {
      m_elementIdleTail->m_Next = m_elementBusyHead;
      m_elementBusyHead->m_Ahead = m_elementIdleTail;
    }
    m_elementIdleTail = m_elementBusyTail;
    m_elementBusyHead = nullptr;
    m_elementBusyTail = nullptr;
  }

  // The list's one shared cursor, restarted at the busy head: a walk must not start another
  // walk over the same list before it ends.
  ListSeek<T>& GetGlobalBusyListSeek() {
    if (!m_listSeek) m_listSeek = std::make_unique<ListSeek<T>>();
    m_listSeek->Start(m_elementBusyHead, m_currentBusyCount);
    return *m_listSeek;
  }

  // A cursor of its own, set at the busy head.
  ListSeek<T> GetBusyListSeek() const {
    ListSeek<T> seek;
    seek.Start(m_elementBusyHead, m_currentBusyCount);
    return seek;
  }

  // The busy list from its tail (the element taken first) towards its head: the oldest busy
  // element, null when none is busy, and the next newer one of a busy element, null at the head.
  Element<T>* OldestBusy() const { return m_elementBusyTail; }
  static Element<T>* NewerBusy(Element<T>* element) {
    return static_cast<ElementControl<T>*>(element)->m_Ahead;
  }

  int CurrentBusyCount() const { return m_currentBusyCount; }
  // Grows with every element taken or given back (ClearAllBusy counts once): a reader that keeps
  // something made from the busy list knows the list is as it was while the count is.
  uint64_t Changes() const { return m_changes; }
  bool AutoAddPool() const { return m_autoAddPool; }
  int InitBlockMaxNum() const { return m_initBlockMaxNum; }
  int HalfBlockMaxNum() const { return m_halfBlockMaxNum; }
  int BlockCount() const { return static_cast<int>(m_blocksList.size()); }

 private:
  static constexpr int kDefaultGrowth = 20;  // growth step of a list that never saw InitPool

  Element<T>* Take(bool fromTail) {
    if (m_elementIdleHead == nullptr) {
      if (!m_autoAddPool) return nullptr;
      if (m_halfBlockMaxNum < 1) m_halfBlockMaxNum = kDefaultGrowth;
      InitBlock(m_halfBlockMaxNum);
    }
    ElementControl<T>* e = PopIdleList(fromTail);
    e->m_inIdle = false;
    PushBusyList(e);
    ++m_currentBusyCount;
    ++m_changes;
    return e;
  }

  // Creates a block of `count` elements (records made at once), chains them in array order and
  // joins the chain after the idle tail. Earlier idle elements stay usable.
  void InitBlock(int count) {
    const auto n = static_cast<size_t>(count);
    std::unique_ptr<ElementControl<T>[]> block(new ElementControl<T>[n]);
    for (size_t i = 1; i < n; ++i) {
      block[i - 1].m_Next = &block[i];
      block[i].m_Ahead = &block[i - 1];
    }
    ElementControl<T>* first = &block[0];
    if (m_elementIdleTail == nullptr) {
      m_elementIdleHead = first;
    } else {
      m_elementIdleTail->m_Next = first;
      first->m_Ahead = m_elementIdleTail;
    }
    m_elementIdleTail = &block[n - 1];
    m_blocksList.push_back(std::move(block));
  }

  void PushBusyList(ElementControl<T>* e) { LinkFront(e, m_elementBusyHead, m_elementBusyTail); }
  void PopBusyList(ElementControl<T>* e) { Unlink(e, m_elementBusyHead, m_elementBusyTail); }
  void PushIdleList(ElementControl<T>* e) { LinkFront(e, m_elementIdleHead, m_elementIdleTail); }
  ElementControl<T>* PopIdleList(bool fromTail) {
    ElementControl<T>* e = fromTail ? m_elementIdleTail : m_elementIdleHead;
    Unlink(e, m_elementIdleHead, m_elementIdleTail);
    return e;
  }

  static void LinkFront(ElementControl<T>* e, ElementControl<T>*& head, ElementControl<T>*& tail) {
    e->m_Ahead = nullptr;
    e->m_Next = head;
    if (head != nullptr) {
      head->m_Ahead = e;
    } else {
      tail = e;
    }
    head = e;
  }

  static void Unlink(ElementControl<T>* e, ElementControl<T>*& head, ElementControl<T>*& tail) {
    if (e->m_Ahead != nullptr) {
      e->m_Ahead->m_Next = e->m_Next;
    } else {
      head = e->m_Next;
    }
    if (e->m_Next != nullptr) {
      e->m_Next->m_Ahead = e->m_Ahead;
    } else {
      tail = e->m_Ahead;
    }
    e->m_Next = nullptr;
    e->m_Ahead = nullptr;
  }

  std::vector<std::unique_ptr<ElementControl<T>[]>> m_blocksList;  // every block ever allocated
  ElementControl<T>* m_elementIdleHead = nullptr;                  // ends of the idle list
  ElementControl<T>* m_elementIdleTail = nullptr;
  ElementControl<T>* m_elementBusyHead = nullptr;  // ends of the busy list; head = taken last
  ElementControl<T>* m_elementBusyTail = nullptr;
  bool m_initFinished = false;              // set by the first successful InitPool
  bool m_autoAddPool = true;                // growth allowed
  int m_initBlockMaxNum = 0;                // size of the first block given to InitPool
  int m_halfBlockMaxNum = 0;                // size of every later block (growth step)
  int m_currentBusyCount = 0;               // elements taken and not yet given back
  uint64_t m_changes = 0;                   // takes and give-backs so far
  std::unique_ptr<ListSeek<T>> m_listSeek;  // the shared cursor, created on first use
};

}  // namespace SSList
