/*
 * Gives the tournament's hooks empty bodies; `hasAward` answers that no award waits.
 */
#include "Ext/Tournament/Wulin.h"

void Wulin::settleRingFight(int, const Continuation&) {}
void Wulin::OnLeitai() {}
void Wulin::OnViewMenu(int) {}
bool Wulin::hasAward() {
    return {};
}
void Wulin::OnGetAwardMenu() {}
void Wulin::p_tryResetNotJoin() {}
