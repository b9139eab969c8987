#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

/// Where the world hands over to a floor above it: the regions, the activities, the community and the touch layers.
/// The world declares each point and calls it; the floor above fills it in when the program starts (see
/// `registerFloors()`), so the world never names what answers it.
namespace points {

/// One answer that a floor above gives, with the world's own answer until it is filled in: a point that nothing has
/// filled in answers "not handled", which the point's declaration spells out.
template <typename Signature>
class Point;

template <typename Result, typename... Args>
class Point<Result(Args...)> {
public:
    using Handler = std::function<Result(Args...)>;

    explicit Point(Handler unhandled) : m_unhandled(std::move(unhandled)) {}

    /// Fills the point in. A second floor that fills it in replaces the first: the last registration holds.
    void fill(Handler handler) { m_handler = std::move(handler); }
    bool filled() const { return static_cast<bool>(m_handler); }

    Result operator()(Args... args) const {
        return m_handler ? m_handler(std::forward<Args>(args)...) : m_unhandled(std::forward<Args>(args)...);
    }

private:
    Handler m_unhandled;
    Handler m_handler;
};

/// Handlers keyed by the ids that the tables already use (a map, an NPC, an item, an event's label): each floor
/// registers those it answers for. Giving one key twice is a fault of the program, and throws at start.
template <typename Key, typename Signature>
class Handlers;

template <typename Key, typename Result, typename... Args>
class Handlers<Key, Result(Args...)> {
public:
    using Handler = std::function<Result(Args...)>;

    void add(Key key, Handler handler) {
        if (!m_handlers.try_emplace(std::move(key), std::move(handler)).second)
            throw std::logic_error("a handler is registered twice for one key");
    }

    /// The handler of `key`, or null when no floor answers for it.
    const Handler* find(const Key& key) const {
        const auto found = m_handlers.find(key);
        return found == m_handlers.end() ? nullptr : &found->second;
    }

    bool contains(const Key& key) const { return m_handlers.contains(key); }

private:
    std::map<Key, Handler> m_handlers;
};

}  // namespace points
