// A small map by int id that keeps its entries in the order they were added: the parsed list
// columns whose users walk them in the order of the text.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

template <class V>
class OrderedIdMap {
 public:
  using Entry = std::pair<int, V>;

  // Adds the entry unless the id is already there; returns whether it was added.
  bool Add(int id, V value) {
    if (Find(id)) return false;
    m_entries.emplace_back(id, std::move(value));
    return true;
  }
  // The value of the id, or null.
  const V* Find(int id) const {
    for (const Entry& entry : m_entries)
      if (entry.first == id) return &entry.second;
    return nullptr;
  }
  bool ContainsKey(int id) const { return Find(id) != nullptr; }

  std::size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }
  typename std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
  typename std::vector<Entry>::const_iterator end() const { return m_entries.end(); }

 private:
  std::vector<Entry> m_entries;  // in the order added
};
