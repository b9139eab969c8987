#pragma once

/// Has each floor above the world fill in the points that the world declares. Every program calls it before it opens
/// a game; a second call does nothing.
void registerFloors();
