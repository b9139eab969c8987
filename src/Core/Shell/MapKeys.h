#pragma once

/// The key responder of the map, which lies at the bottom of the stack once the world is entered.
void handleMapKey(int key);
