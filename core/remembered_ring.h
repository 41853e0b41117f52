#pragma once
// A small store of the last N values found, each with the key it was found under; the oldest goes
// first when a new one comes. For results a thread keeps so as not to compute them again. The entries
// live on the heap: a thread's own stores stay small where threads have small stacks.
#include <vector>

template <class Key, class Value, int N> class RememberedRing {
public:
    RememberedRing() { m_entries.reserve(N); } // room for all, touched only as entries come

    // The newest-added value under `key` for which `holds(value)` is true, or nullptr.
    template <class Holds> const Value* Find(const Key& key, Holds holds) const {
        for (const Entry& entry : m_entries) {
            if (entry.key == key && holds(entry.value)) return &entry.value;
        }
        return nullptr;
    }
    const Value* Find(const Key& key) const {
        return Find(key, [](const Value&) { return true; });
    }
    void Add(const Key& key, const Value& value) {
        if (m_entries.size() < N)
            m_entries.push_back({key, value});
        else
            m_entries[m_next] = {key, value};
        m_next = (m_next + 1) % N;
    }

private:
    struct Entry {
        Key key;
        Value value;
    };
    std::vector<Entry> m_entries;
    int m_next = 0; // the oldest entry, replaced next once all N are there
};
