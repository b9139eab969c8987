#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace platform {

/// Remembers values up to a total cost, forgetting those that were used longest ago.
template <typename Key, typename Value>
class BoundedCache {
public:
    explicit BoundedCache(std::size_t budget = 0) : m_budget(budget) {}

    /// Holds from the next value that is made.
    void setBudget(std::size_t budget) { m_budget = budget; }

    /// The value under that key, made by `make` and priced by `costOf` when it is not remembered. The reference holds
    /// until the next call.
    template <typename Make, typename CostOf>
    const Value& get(const Key& key, Make make, CostOf costOf) {
        if (const auto known = m_index.find(key); known != m_index.end()) {
            m_entries.splice(m_entries.begin(), m_entries, known->second);
            return known->second->value;
        }
        Value value = make();
        const std::size_t cost = costOf(value) + sizeof(Entry);
        while (!m_entries.empty() && m_spent + cost > m_budget) forgetOldest();
        m_entries.push_front({key, std::move(value), cost});
        m_index.emplace(key, m_entries.begin());
        m_spent += cost;
        return m_entries.front().value;
    }

    void clear() {
        while (!m_entries.empty()) forgetOldest();
    }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t cost;
    };

    void forgetOldest() {
        m_spent -= m_entries.back().cost;
        m_index.erase(m_entries.back().key);
        m_entries.pop_back();
    }

    std::size_t m_budget;
    std::size_t m_spent = 0;
    std::list<Entry> m_entries;
    std::map<Key, typename std::list<Entry>::iterator> m_index;
};

}  // namespace platform
