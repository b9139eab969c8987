#pragma once

#include <functional>
#include <string>
#include <string_view>

// Named broadcasts between parts of the game that do not know each other. For the main thread only.
namespace platform {

/// Keeps an observer listening for as long as it lives.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(int id) : m_id(id) {}
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { cancel(); }

    /// Stops listening; safe inside the observer itself.
    void cancel();

private:
    int m_id = 0;
};

/// Calls `observer` with the payload of every notification called `name`.
[[nodiscard]] Subscription observe(std::string_view name, std::function<void(const std::string& payload)> observer);

/// Calls the observers of `name` at once, oldest first. One added meanwhile is not called, nor one cancelled meanwhile.
void postNotification(std::string_view name, const std::string& payload = {});

}  // namespace platform
