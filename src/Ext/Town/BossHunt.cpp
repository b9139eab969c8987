/*
 * Leads the hero to the boss arenas: a sect's leader turns torn pages into an intelligence item,
 * using that item narrates the journey and opens the arena door, and the kill is rewarded. One
 * number counted from 0 ties a boss to his pages, item, character and map, so those ids must run
 * in the same order. The saved count of beaten bosses gates both the composing and the use of the
 * items. A search warrant comes in through the same entry but only names a fugitive's region.
 */
#include <algorithm>

#include "Core/Npc/Incantations.h"
#include "Core/Npc/Task.h"
#include "Core/Player/DataSync.h"
#include "Core/Res/Items.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Ext/Town/Town.h"
#include "Online/Online.h"
#include "Platform/Strings.h"

using namespace town;
using platform::format;

namespace {

constexpr int kBossCount = 2;

/// An intelligence item has been used and its narration is about to begin: the rest of a batch must stay unspent.
bool g_settingOut = false;

// Takes the first fugitive whose map is above 0 and names his region. If there is none, or his
// region is negative, the function returns before the warrant is spent.
void useWarrant(int slot) {
    int fugitive = 0;
    while (fugitive < kFugitiveCount && temp(TownTemp::kFirstFugitiveMap + fugitive) <= 0) ++fugitive;
    const int region = fugitive < kFugitiveCount ? temp(TownTemp::kFirstFugitiveRegion + fugitive) : -1;
    if (region < 0) return tipOverBag("未发现逃犯，本次不消耗令牌");
    hero().LosePackage(slot, 1);
    tipOverBag("据说逃犯逃到了" + VeskData::map_name.at(region));
}

/// `boss` counts from 0.
void arriveBefore(int boss) {
    constexpr int kArenaDoorSlot = 21;
    LREventListener::PopEventResponderToId(Vesk::mainLRLisionId);
    world().arriveAt(MapId::kArenaApproach);
    Online::event("enter_qxzboss", format("bs_%d", boss));
    // Boss 1 wakes the character whose id follows kZhangZhaozhong and gets the door to the map
    // after kFirstArena.
    world().setNpcAlive(NpcId::kZhangZhaozhong + boss, true);
    world().setEvent(kArenaDoorSlot, EventCode::door(MapId::kFirstArena + boss));
}

void useIntelligence(int slot, const ITEMATTRIB& item) {
    if (g_settingOut || isSceneRunning()) return;
    const int boss = item.fragmentSect() - 1;
    if (DataSync::online_getInt("qxzboss", 0) < 2) return tipOverBag("BOSS系统暂时关闭，请谅解");
    if (boss >= kBossCount) return tipOverBag("BOSS正在开发中...");
    // Anything but a fragment with piece 0 ends here without a message and without being spent.
    if (item.kind != ItemKind::kOther || item.subtype != GoodsType::kFragment || item.fragmentPiece() != 0) return;
    // Boss 0 is open from the start; boss 1 needs one victory on record.
    if (saved(Ud::kBossesBeaten) < boss) return tipOverBag("请先挑战起一个BOSS");
    hero().LosePackage(slot, 1);
    g_settingOut = true;
    // The bag redraws itself after the use, and would cover the first page.
    UI::PauseKeys(0.01F, [boss](int) {
        // From here on isSceneRunning is the only test that turns a further use away.
        g_settingOut = false;
        UI::DrawLikeDead({"一股烟雾笼罩着你", "你感觉身体被一股强大的力量驱使着",
                          "烟雾逐渐的散去，你感觉眼前也明亮了起来", "周围甚是诡异"},
                         [boss](int) { arriveBefore(boss); });
    });
}

/// The snow sect's leader improves his sword move for a snake's gall; true when he does.
bool teachForSnakeGall() {
    const int slot = hero().ExistItem(ItemId::kSnakeGall, 1);
    const bool worthy =
        hero().GetSkillLevel(SkillId::kSnowSword) >= 150 && hero().GetSkillLevel(SkillId::kBasicSword) >= 61;
    if (slot < 0 || !worthy) return false;
    // The slot is looked up before the dialog and emptied after it, together with the record of
    // the teaching.
    UI::Say(DialogId::kSnakeGallTeaching, [slot] {
        hero().LosePackage(slot, 1);
        hero().lasting_tasks[Lasting::kSnowLeaderTaught] = 1;
    });
    return true;
}

/// The sect of a leader who puts pages together; none for anybody else.
int sectLedBy(int npc) {
    for (int sect = SectId::kBagua; sect <= SectId::kChaos; ++sect)
        if (VeskData::class_leader_id.at(sect) == npc) return sect;
    return SectId::kNone;
}

void offerToCompose(int sect) {
    const int boss = sect - SectId::kBagua;
    std::array<int, kPagesPerSect> pages{};
    for (int page = 0; page < kPagesPerSect; ++page) pages.at(page) = tornPage(boss, page);
    const auto carried = [](int page) { return hero().HasItem(page, ItemPlace::kBag); };
    // The pages have to be in the bag; the box does not count. One missing page or too few beaten
    // bosses leads to ordinary talk.
    if (saved(Ud::kBossesBeaten) < boss || !std::ranges::all_of(pages, carried)) return task::CommonDialog();
    UI::Ask("看你身上有些残页，可否借我看看？", [pages, boss] {
        const int intelligence = ItemId::kBaguaIntelligence + boss;
        // Passed to tradeForOne instead of being run first, so that a full bag costs no pages.
        const auto pay = [&pages] {
            for (const int page : pages) hero().LoseItem(page, 1);
        };
        if (!hero().tradeForOne(intelligence, pay)) return UI::Announce(Player::kBagFull);
        UI::Announce(format("获得 %sx1", Items::item_names.at(intelligence)));
        Online::event("compose", format("bs_%d", boss));
    });
}

}  // namespace

void Qixiazhen::Boss_use_package(int bagSlot) {
    const int item = hero().package_getItemId(bagSlot);
    if (!Items::isValid(item)) return;
    if (item == ItemId::kSearchWarrant) return useWarrant(bagSlot);
    useIntelligence(bagSlot, Items::item_attribs[item]);
}

bool Qixiazhen::Boss_killend(int npc, const Continuation& done) {
    if (npc != NpcId::kZhangZhaozhong) return false;
    constexpr int kFame = 5;
    addFame(kFame);
    // Fame comes with each kill, the other rewards only once. The fight continues through done
    // either way: at once here, or by way of the reward box below.
    if (saved(Ud::kBossesBeaten) >= 1) {
        done(0);
        return true;
    }
    constexpr int kPoints = 50000;
    constexpr int kGems = 30;
    // This also lets useIntelligence and offerToCompose go on to boss 1.
    saved(Ud::kBossesBeaten) = 1;
    addSaturating(hero().exp, kPoints);
    addSaturating(hero().potential, kPoints);
    addSaturating(hero().bs, kGems);
    UI::DialogBx(format("获得了：\n%d点经验\n%d点潜能\n%d个宝石\n", kPoints, kPoints, kGems), 8, 8, done);
    return true;
}

bool Qixiazhen::Boss_zhangmen_talk(int npc) {
    const int sect = sectLedBy(npc);
    if (sect == SectId::kNone) return false;
    // After a teaching the other special dialogs are still asked; they have nothing to add.
    if (sect == SectId::kSnow && teachForSnakeGall()) return false;
    if (sect == SectId::kMaoshan && hero().class_id == SectId::kMaoshan) {
        quests::teachIncantation(Incantation::kFire);
        return false;
    }
    // Without the pages this falls back to ordinary talk by itself, so the conversation is settled
    // in both cases.
    offerToCompose(sect);
    return true;
}
