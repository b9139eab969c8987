#pragma once

class StreetLayer;

namespace drive {

class Driver;

// The driver's commands, a file for each subject. docs/driver.md describes them.

void addScreenCommands(Driver& driver);
void addShellCommands(Driver& driver);
void addContentCommands(Driver& driver);
void addHeroCommands(Driver& driver);
void addWorldCommands(Driver& driver);
void addCombatCommands(Driver& driver);
void addCloudCommands(Driver& driver);
void addMonkeyCommands(Driver& driver);

/// The layer with the pad.
StreetLayer& streetLayer();

}  // namespace drive
