// What was worked out for the keys asked for last, kept for when they come back: a short list,
// searched in order, whose oldest entry makes room for a new one once it is full.
#pragma once

#include <cstddef>
#include <deque>
#include <utility>

template <typename Key, typename Value, std::size_t Capacity> class RecentlyKept {
public:
    // The value kept for `key`, or the one `make()` works out, kept from now on.
    template <typename Make> const Value& Get(const Key& key, const Make& make) {
        for (const auto& [kept, value] : m_entries) {
            if (kept == key) {
                return value;
            }
        }
        if (m_entries.size() == Capacity) {
            m_entries.pop_front();
        }
        m_entries.emplace_back(key, make());
        return m_entries.back().second;
    }

    void Clear() { m_entries.clear(); }

private:
    std::deque<std::pair<Key, Value>> m_entries;
};
