#include "Ext/Tournament/Wulin.h"

std::string Wulin::GetNpcName() {
    return {};
}
int Wulin::GetSkillLevel(int) {
    return {};
}
void Wulin::BattleEnd(int, const std::function<void(int)>&) {}
void Wulin::OnLeitai() {}
void Wulin::OnViewMenu(int) {}
bool Wulin::hasAward() {
    return {};
}
void Wulin::OnGetAwardMenu() {}
void Wulin::p_tryResetNotJoin() {}
