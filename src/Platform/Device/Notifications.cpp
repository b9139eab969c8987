#include "Platform/Device/Notifications.h"

#include <map>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct Observer {
    std::string name;
    std::function<void(const std::string&)> call;
};

/// Never destroyed, because subscriptions held by other statics cancel themselves as the program ends.
std::map<int, Observer>& observers() {
    static auto& instance = *new std::map<int, Observer>;
    return instance;
}

}  // namespace

Subscription::Subscription(Subscription&& other) noexcept : m_id(std::exchange(other.m_id, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    const int id = std::exchange(other.m_id, 0);
    cancel();
    m_id = id;
    return *this;
}

void Subscription::cancel() {
    // Extracted, not erased: the observer's captures may cancel further subscriptions as they are destroyed.
    if (m_id != 0) observers().extract(std::exchange(m_id, 0));
}

Subscription observe(std::string_view name, std::function<void(const std::string&)> observer) {
    static int lastId = 0;
    observers().emplace(++lastId, Observer{std::string(name), std::move(observer)});
    return Subscription(lastId);
}

void postNotification(std::string_view name, const std::string& payload) {
    std::vector<int> listening;
    for (const auto& [id, observer] : observers()) {
        if (observer.name == name) listening.push_back(id);
    }
    for (const int id : listening) {
        const auto found = observers().find(id);
        if (found == observers().end()) continue;
        const auto call = found->second.call;  // A copy, since the observer may cancel itself.
        call(payload);
    }
}

}  // namespace platform
