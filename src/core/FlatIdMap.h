// A map from int ids to small values held in one flat array (open addressing, linear probing):
// no allocation per entry, for stores keyed by id that a reply fills and clears as a whole.
// Look-ups, inserts and erases behave as those of a std::unordered_map<int, V>; a clear keeps
// the array for the next fill. Values are moved when the array grows or an entry is erased, so
// a pointer to a value holds only until the next insert or erase.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

template <class V>
class FlatIdMap {
 public:
  // The value of the id, or null when the id is not in the map.
  V* Find(int id) {
    if (m_count == 0) return nullptr;
    Slot& slot = m_slots[Probe(id)];
    return slot.used ? &slot.value : nullptr;
  }
  const V* Find(int id) const { return const_cast<FlatIdMap*>(this)->Find(id); }

  // The value of the id, a value-initialised one inserted when the id is not in the map.
  // One probe finds the id or the free slot it goes into; only a growth probes again.
  V& operator[](int id) {
    std::size_t i = 0;
    if (!m_slots.empty()) {
      i = Probe(id);
      if (m_slots[i].used) return m_slots[i].value;
    }
    if ((m_count + 1) * 4 > m_slots.size() * 3) {
      Grow((m_count + 1) * 2);
      i = Probe(id);
    }
    m_slots[i] = Slot{id, true, V{}};
    ++m_count;
    return m_slots[i].value;
  }

  // Takes the id out; false when it was not in the map.
  bool Erase(int id) {
    if (m_count == 0) return false;
    std::size_t hole = Probe(id);
    if (!m_slots[hole].used) return false;
    // Backward shift: each later entry of the run whose home does not lie between the hole
    // and itself moves into the hole, so that every entry stays reachable from its home.
    for (std::size_t i = Next(hole); m_slots[i].used; i = Next(i)) {
      const std::size_t home = Home(m_slots[i].id);
      const bool reachable = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
      if (reachable) continue;
      m_slots[hole] = std::move(m_slots[i]);
      hole = i;
    }
    m_slots[hole] = Slot{};
    --m_count;
    return true;
  }

  // Empties the map; the array stays for the next fill.
  void Clear() {
    if (m_count == 0) return;
    for (Slot& slot : m_slots) slot = Slot{};
    m_count = 0;
  }

  // Makes room for count entries without growing in between.
  void Reserve(std::size_t count) {
    if (count * 4 > m_slots.size() * 3) Grow(count);
  }

  std::size_t Size() const { return m_count; }
  // The array's slot count (a power of two, or zero before the first insert).
  std::size_t Capacity() const { return m_slots.size(); }
  bool Empty() const { return m_count == 0; }

 private:
  struct Slot {
    int id = 0;
    bool used = false;
    V value{};
  };

  // Fibonacci hashing: ids that follow each other spread over the whole array.
  std::size_t Home(int id) const {
    return static_cast<std::size_t>((static_cast<std::uint32_t>(id) * 2654435769u) >> m_shift);
  }
  std::size_t Next(std::size_t i) const { return (i + 1) & (m_slots.size() - 1); }
  // The slot holding the id, else the free slot that ends its run (the array not empty: a
  // quarter of it is always free).
  std::size_t Probe(int id) const {
    std::size_t i = Home(id);
    while (m_slots[i].used && m_slots[i].id != id) i = Next(i);
    return i;
  }

  // A power-of-two array in which count entries fill at most three quarters, the entries
  // placed anew.
  void Grow(std::size_t count) {
    std::size_t size = 8;
    int bits = 3;
    while (count * 4 > size * 3) {
      size *= 2;
      ++bits;
    }
    if (size <= m_slots.size()) return;
    std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(size));
    m_shift = 32 - bits;
    for (Slot& slot : old) {
      if (!slot.used) continue;
      std::size_t i = Home(slot.id);
      while (m_slots[i].used) i = Next(i);
      m_slots[i] = std::move(slot);
    }
  }

  std::vector<Slot> m_slots;
  std::size_t m_count = 0;
  int m_shift = 32;
};
