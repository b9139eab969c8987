/*
 * Gives the castle's hooks neutral bodies: the questions about talk and unlocked rooms answer
 * false, entry to a map is allowed, and the remaining calls return without touching map, player or
 * continuation.
 */
#include "Ext/Castle/Tangmen.h"

bool Tangmen::talk(int) {
    return {};
}
bool Tangmen::canEnterMap(int) {
    return true;
}
bool Tangmen::isAnqiFangUnlock() {
    return {};
}
void Tangmen::refreshAnqifangMapInfo() {}
void Tangmen::checkAnqiFangIfneed() {}
void Tangmen::drawAnqiFangTitleIfneed(int, int, int) {}
bool Tangmen::isRoom6Unlock() {
    return {};
}
void Tangmen::refreshRoom6MapInfo() {}
void Tangmen::tapRoom6Book() {}
void Tangmen::beginRecoverFP() {}
void Tangmen::addRecoverStep() {}
void Tangmen::BattleEnd(int, int) {}
void Tangmen::qianjijiaBattleEnd(int, const std::function<void(int)>&) {}
