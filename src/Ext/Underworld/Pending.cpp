/*
 * Gives the YwdExt hooks bodies without effect: those with a result return false or zero, and the
 * others do nothing.
 */
#include "Ext/Underworld/YwdExt.h"

bool YwdExt::InitEnterYwd() {
    return {};
}
bool YwdExt::CanShowHeibai() {
    return {};
}
void YwdExt::ProcessMap(int, bool) {}
void YwdExt::MapEvent(int) {}
bool YwdExt::SpecialDialig(int) {
    return {};
}
void YwdExt::TimeAdd(int) {}
int YwdExt::UseItem(int) {
    return {};
}
bool YwdExt::BattleStepNpcHeadProcess(int, int) {
    return {};
}
bool YwdExt::doMagicIfTaskGetSkill66(int, int) {
    return {};
}
void YwdExt::BattleEnd(int, int) {}
