/*
 * Empty weak definitions of five command groups, which give way to strong ones at link time.
 */
#include "drive/Commands.h"

namespace drive {

[[gnu::weak]] void addShellCommands(Driver&) {}
[[gnu::weak]] void addContentCommands(Driver&) {}
[[gnu::weak]] void addHeroCommands(Driver&) {}
[[gnu::weak]] void addWorldCommands(Driver&) {}
[[gnu::weak]] void addCloudCommands(Driver&) {}

}  // namespace drive
