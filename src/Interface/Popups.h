#pragma once

namespace platform {
class Node;
}

/// What the form of the account layer is for.
enum class InputLayerType { kRegister = 0, kLogin = 1, kCreateGuild = 2, kDeleteAccount = 3 };

// The touch layers that the rest of the game opens. The two forms uncount a tip as they close.

void openSettings(platform::Node& parent);
void openSignLayer(InputLayerType type);
void openAccountReset();
/// Plays the rewarded video, which counts as a tip while it lasts.
void playRewardVideo();
