#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace corvane {

// A map read far more often than it changes: the values sit side by side in
// one vector and an open-addressed slot table (linear probing, at most half
// full) names them together with their key's full hash, so a look-up reads
// one slot run and then the one entry it compares, and a key is hashed once.
// Erasing moves the last entry into the gap; pointers to values hold only
// until the next change.
template <class Key, class Value, class Hash = std::hash<Key>>
class CFlatKeyMap
{
public:
    Value* Find(const Key& key)
    {
        const std::size_t slot = SlotOf(key, Hash{}(key));
        return m_slots.empty() || m_slots[slot].entry == 0 ? nullptr : &m_entries[m_slots[slot].entry - 1].value;
    }
    const Value* Find(const Key& key) const { return const_cast<CFlatKeyMap*>(this)->Find(key); }

    // The key's value, a default one entered when the key had none.
    Value& operator[](const Key& key)
    {
        const std::size_t hash = Hash{}(key);
        if (!m_slots.empty()) {
            const Slot& slot = m_slots[SlotOf(key, hash)];
            if (slot.entry != 0)
                return m_entries[slot.entry - 1].value;
        }
        if ((m_entries.size() + 1) * 2 > m_slots.size())
            Rehash(m_slots.empty() ? 16 : m_slots.size() * 2);
        m_entries.push_back(Entry{key, hash, Value{}});
        m_slots[SlotOf(key, hash)] = Slot{hash, static_cast<std::uint32_t>(m_entries.size())};
        return m_entries.back().value;
    }

    // False when the key had no value.
    bool Erase(const Key& key)
    {
        if (m_slots.empty())
            return false;
        const std::size_t slot = SlotOf(key, Hash{}(key));
        const std::uint32_t entry = m_slots[slot].entry;
        if (entry == 0)
            return false;
        FreeSlot(slot);
        if (entry != m_entries.size()) {
            Entry& last = m_entries.back();
            m_slots[SlotOf(last.key, last.hash)].entry = entry;
            m_entries[entry - 1] = std::move(last);
        }
        m_entries.pop_back();
        return true;
    }

    std::size_t Size() const { return m_entries.size(); }

private:
    struct Entry
    {
        Key key;
        std::size_t hash;
        Value value;
    };
    // `entry` is the entry's index plus one; 0 marks a free slot.
    struct Slot
    {
        std::size_t hash = 0;
        std::uint32_t entry = 0;
    };

    std::size_t Mask() const { return m_slots.size() - 1; }

    // The slot holding the key, or the free slot ending its run.
    std::size_t SlotOf(const Key& key, std::size_t hash) const
    {
        if (m_slots.empty())
            return 0;
        std::size_t at = hash & Mask();
        while (m_slots[at].entry != 0 &&
               (m_slots[at].hash != hash || !(m_entries[m_slots[at].entry - 1].key == key)))
            at = (at + 1) & Mask();
        return at;
    }

    // Frees the slot and moves later slots of the run back, so that every
    // key stays reachable from its home slot without tombstones.
    void FreeSlot(std::size_t hole)
    {
        for (std::size_t at = (hole + 1) & Mask(); m_slots[at].entry != 0; at = (at + 1) & Mask()) {
            const std::size_t home = m_slots[at].hash & Mask();
            // The slot may move into the hole when its home is not in the
            // cyclic range (hole, at].
            const bool homeAfterHole = hole <= at ? (home > hole && home <= at) : (home > hole || home <= at);
            if (!homeAfterHole) {
                m_slots[hole] = m_slots[at];
                hole = at;
            }
        }
        m_slots[hole] = Slot{};
    }

    void Rehash(std::size_t slotCount)
    {
        m_slots.assign(slotCount, Slot{});
        for (std::uint32_t index = 0; index < m_entries.size(); ++index) {
            const Entry& entry = m_entries[index];
            m_slots[SlotOf(entry.key, entry.hash)] = Slot{entry.hash, index + 1};
        }
    }

    std::vector<Entry> m_entries;
    std::vector<Slot> m_slots;
};

}  // namespace corvane
