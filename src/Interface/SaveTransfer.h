#pragma once

#include <functional>
#include <string>

namespace platform {
class Node;
}

// Replacing the hero with a stored or a received one, and sending him to another device. The alerts open on `layer`.
namespace transfer {

/// A hint with one button.
void showNotice(platform::Node& layer, const std::string& text);

/// Asks whether to go back to the stored save, at a price.
void offerToRestore(platform::Node& layer);

/// Checks that the save may be sent today, and calls `onAgreed` if the player accepts the price.
void offerToSend(platform::Node& layer, std::function<void()> onAgreed);
/// Sends the save. The price is paid only when it has arrived.
void send(platform::Node& layer);
/// Waits for a save, and asks before it replaces the hero.
void receive(platform::Node& layer);

}  // namespace transfer
