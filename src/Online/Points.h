#pragma once

namespace online {

/// Fills in the points that the world declares and this floor answers; called once, as the program starts.
void registerPoints();

/// Those that the map, the fights, the hero and the resources declare.
void registerWorldPoints();
/// Those that the people, the menus, the shell, the screen and the toolkit declare.
void registerScenePoints();

}  // namespace online
