#include <algorithm>

#include "Core/Combat/Battle.h"
#include "Core/Npc/Task.h"
#include "Core/Player/DataSync.h"
#include "Core/Res/Items.h"
#include "Core/Res/NPC.h"
#include "Core/Shell/VeskTemp.h"
#include "Core/Toolkit/UI.h"
#include "Ext/Town/Town.h"
#include "Online/Online.h"
#include "Platform/Strings.h"

using namespace town;
using platform::format;
using platform::randomBelow;

namespace {

constexpr int kFirstFugitive = NpcId::kBaiBaoshan;

int& hideoutOf(int fugitive) {
    return temp(TownTemp::kFirstFugitiveMap + fugitive);
}

int& slotOf(int fugitive) {
    return temp(TownTemp::kFirstFugitiveSlot + fugitive);
}

void startCampaign() {
    temp(TownTemp::kDrunkThugs) = 0;
    town::HFZ_reset_npcshow();
    saved(Ud::kRescueState) = Rescue::kNotAsked;
    saved(Ud::kStrongholdProgress) = Campaign::kRunning;
    saved(Ud::kCampaignDay) = hero().yearsPlayed();
    for (int npc = NpcId::kBlackWindMinion1; npc <= NpcId::kHuHeifeng; ++npc) world().setNpcAlive(npc, true);
}

void openCase() {
    const int fugitive = randomBelow(kFugitiveCount);
    int& region = temp(TownTemp::kFirstFugitiveRegion + fugitive);
    hideoutOf(fugitive) = task::genBadmanLoc(&region);
    world().setNpcAlive(kFirstFugitive + fugitive, true);
    town::HFZ_set_npc_level(kFirstFugitive + fugitive, rollStrength(80 + 5 * fugitive));
    ++temp(TownTemp::kCasesGiven);
    temp(TownTemp::kCaseRunning) = 1;
    temp(TownTemp::kCaseOpenedAt) = VeskTemp::once_game_time;
    UI::Say("近期江湖上很不太平，不少门派的杰出弟子惨遭毒手，望大侠查明此事，铲除江湖奸邪。");
    Online::event("bt_talk", format("map_%d", region));
}

/// The first few positions of the current map, its reserved last one aside, whose event code passes `test`.
std::vector<int> slotsWhere(bool (*test)(int code)) {
    constexpr std::size_t kMost = 9;
    std::vector<int> slots;
    for (int slot = 0; slot < world().slotCount() - 1 && slots.size() < kMost; ++slot)
        if (test(world().eventAt(slot))) slots.push_back(slot);
    return slots;
}

/// A fugitive takes somebody's place, or hides among the scenery of a deserted map.
int chooseSlot() {
    if (const auto people = slotsWhere(EventCode::isNpc); !people.empty())
        return people[randomBelow(std::ssize(people))];
    const auto scenery = slotsWhere([](int code) { return code == EventCode::kNothing; });
    return scenery.empty() ? 0 : scenery[scenery.size() > 2 ? 1 : 0];
}

/// A fugitive drops only the first of his things, and not even that if it is priced in gems.
void thinLoot(std::vector<NpcItem>& loot) {
    const bool keepsFirst = !loot.empty() && !Items::item_attribs.at(loot.front().id).isGemPriced();
    loot.resize(keepsFirst ? 1 : 0);
}

/// A torn page of the sect whose boss is next; 0 when none turns up.
int rollPage() {
    constexpr int kBooks = 10;
    constexpr int kPageChance = 25;
    constexpr int kLastBooksExtraChance = 5;
    const int beaten = saved(Ud::kBossesBeaten);
    if (beaten < 0) return 0;
    const int boss = beaten < kBooks ? beaten : randomBelow(kBooks);
    const bool found = (boss == kBooks - 1 && chance(kLastBooksExtraChance)) || chance(kPageChance);
    return found ? tornPage(boss, randomBelow(kPagesPerSect)) : 0;
}

/// Pays for a solved case and answers what to tell.
std::string closeCase() {
    constexpr std::array kGemChanceByCases{5, 5, 10, 15, 17};
    const std::int64_t solved = std::exchange(temp(TownTemp::kCaseRunning), 0);
    // A page that finds the bag full gives way to the usual pay.
    if (const int page = rollPage(); page != 0 && hero().GainOneItem(page))
        return task::award + Items::item_names.at(page);
    const std::int64_t luck = hero().bliss;
    const std::int64_t exp = solved * (380 + 6 * luck - 5 * fameIndex());
    const std::int64_t potential = solved * (152 + 3 * luck - 2 * fameIndex());
    addSaturating(hero().exp, exp);
    addSaturating(hero().potential, potential);
    std::string text = task::award + format("%d 点实战经验\n%d 点潜能", exp, potential);
    const int casesGiven = std::min<int>(temp(TownTemp::kCasesGiven), kGemChanceByCases.size() - 1);
    if (!chance(kGemChanceByCases.at(casesGiven))) return text;
    const int gems = std::clamp(randomBelow(luck / 10), 1, 7);
    addSaturating(hero().bs, gems);
    return text + format("\n %d 个宝石", gems);
}

}  // namespace

void Qixiazhen::XY_zx_talk(int /*unused*/) {
    if (saved(Ud::kStrongholdProgress) != 0) return UI::Say("黑风寨为非作歹，大侠快去剿灭吧！");
    if (saved(Ud::kCampaignDay) == hero().yearsPlayed()) return UI::Say("本县治安良好");
    UI::Ask("近来有黑风寨为非作歹，大侠可愿前去剿灭", startCampaign);
}

void Qixiazhen::XY_bt_talk() {
    constexpr int kLeastExperience = 5000000;
    if (DataSync::online_getInt("qxzboss", 0) < 1) return UI::Say("近期江湖上没有什么大事发生^_^");
    if (hero().exp < kLeastExperience)
        return UI::Say(chance(50) ? "唉，江湖上又是一场血雨腥风…" : "你的江湖阅历不足，就算知晓此事也是爱莫能助啊。");
    if (temp(TownTemp::kCaseRunning) >= 1) return UI::Say("当案件没有头绪时，只要多多走访百姓，终会得到帮助的。");
    if (VeskTemp::once_game_time - kSecondsBetweenCases < temp(TownTemp::kCaseOpenedAt))
        return UI::Say("近期江湖上没有什么大事发生。");
    openCase();
}

void Qixiazhen::XY_txy_talk() {
    UI::Say(DialogId::kInnkeeperTalk);
}

bool Qixiazhen::XY_bt_loadMap(int mapId) {
    for (int fugitive = 0; fugitive < kFugitiveCount; ++fugitive) {
        if (hideoutOf(fugitive) <= 0 || hideoutOf(fugitive) != mapId) continue;
        int& slot = slotOf(fugitive);
        if (slot <= 0) slot = chooseSlot();
        const auto& disguises = NPC::NPC_taofan_images;
        world().setSlot(slot, disguises.at(world().slotCount() * slot % std::ssize(disguises)),
                        kFirstFugitive + fugitive);
        break;
    }
    return false;
}

bool Qixiazhen::XY_bt_killend(int npc, const Continuation& done) {
    if (npc == NpcId::kBlackWindSentry || npc == NpcId::kBlackWindWarden) {
        done(0);
        return true;
    }
    const int caught = npc - kFirstFugitive;
    if (caught < 0 || caught >= kFugitiveCount) return false;
    thinLoot(Battle::sBattle->loot);
    task::clearBadmanLoc(std::exchange(hideoutOf(caught), 0));
    slotOf(caught) = 0;
    int atLarge = 0;
    for (int fugitive = 0; fugitive < kFugitiveCount; ++fugitive) atLarge += hideoutOf(fugitive) > 0 ? 1 : 0;
    UI::DialogBx(atLarge > 0 ? format("还有%d个逃犯，抓紧时间吧！", atLarge) : closeCase(), 8, 8, done);
    return true;
}
