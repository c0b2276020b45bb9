// A plain doubly linked list that adds at the head and takes from the tail: the free list of
// hidden map objects. A node taken from the tail may be kept by its user and linked again later.
// Nodes made by AddheadNewNode belong to the list and live as long as it does, so a node that a
// user keeps after taking it never dangles. Main thread only.
#pragma once

#include <deque>
#include <utility>

template <class T>
struct CommonNode {
  CommonNode* Next = nullptr;   // node towards the tail
  CommonNode* Ahead = nullptr;  // node towards the head
  T node{};                     // the value
};

template <class T>
class CommonList {
 public:
  CommonList() = default;
  CommonList(const CommonList&) = delete;
  CommonList& operator=(const CommonList&) = delete;

  // Makes a node holding `data` and links it at the head.
  CommonNode<T>* AddheadNewNode(T data) {
    CommonNode<T>* created = &m_created.emplace_back();
    created->node = std::move(data);
    AddheadNode(created);
    return created;
  }

  // Links a node at the head. The node's Ahead is left as it is. A null node is ignored.
  void AddheadNode(CommonNode<T>* added) {
    if (added == nullptr) return;
    if (Head != nullptr) {
      added->Next = Head;
      Head->Ahead = added;
    } else {
      Tail = added;
    }
    Head = added;
    ++length;
  }

  // Unlinks and returns the tail, or null when the list is empty. The node keeps its Ahead.
  CommonNode<T>* GetTailDelNode() {
    if (Tail == nullptr) return nullptr;
    CommonNode<T>* taken = Tail;
    if (taken == Head) {
      Head = nullptr;
      Tail = nullptr;
    } else {
      Tail = taken->Ahead;
      Tail->Next = nullptr;
    }
    --length;
    return taken;
  }

  CommonNode<T>* Head = nullptr;  // most recently added
  CommonNode<T>* Tail = nullptr;  // next to be taken
  int length = 0;                 // nodes linked

 private:
  std::deque<CommonNode<T>> m_created;  // nodes made by AddheadNewNode (stable addresses)
};
