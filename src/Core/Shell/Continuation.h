#pragma once

#include <functional>

/// What goes on when a wait ends. Its int is the key, the choice or the timer id, as the wait documents.
using Continuation = std::function<void(int)>;
