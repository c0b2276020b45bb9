// An ordered list of things that subsystems register in their own functions: kept sorted by the
// rank each registrant gives, equal ranks in the order they were added.
#pragma once

#include <algorithm>
#include <vector>

template <class T>
class RankedList {
 public:
  void Add(int rank, T item) {
    const auto at = std::upper_bound(m_ranks.begin(), m_ranks.end(), rank);
    m_items.insert(m_items.begin() + (at - m_ranks.begin()), std::move(item));
    m_ranks.insert(at, rank);
  }
  // The items by rank.
  const std::vector<T>& InOrder() const { return m_items; }
  std::vector<T>& InOrder() { return m_items; }
  void Clear() {
    m_ranks.clear();
    m_items.clear();
  }

 private:
  std::vector<int> m_ranks;  // sorted; parallel to m_items
  std::vector<T> m_items;
};
