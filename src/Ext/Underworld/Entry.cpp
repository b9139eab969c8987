// How a hero is taken to the underworld, and how he buys his way out at its gate.
#include <algorithm>

#include "Core/Map/Map.h"
#include "Core/Npc/Task.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Res.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Ext/Underworld/Progress.h"
#include "Ext/Underworld/Talk.h"
#include "Ext/Underworld/YwdExt.h"
#include "Platform/Strings.h"

using namespace underworld;

namespace {

// Both the least money with which the reapers will take a hero and the price of the way back.
constexpr int kBribe = 50000;
constexpr int kOpenWithGift = 2;

// Without a value the answer is 0, which keeps the underworld shut; 1 opens it, and
// `kOpenWithGift` adds pills to a first capture.
int openness(bool onlyIfNewest = false) {
    return DataSync::online_getInt("openywd", 0, onlyIfNewest);
}

/// A seasoned hero at the end of his provisions, who has not been taken too lately.
bool isDue(const Player& hero) {
    if (hero.food != 0 || hero.water != 0 || hero.exp <= 3'000'000) return false;
    // The setting counts in units of ten thousand, so the default 100 means 1,000,000 experience.
    const std::int64_t expNeeded = DataSync::online_getInt("ywdexp", 100, true) * 10000LL;
    // With that default, a hero taken at 4,000,000 experience in year 3 is due again above
    // 5,000,000 or from year 5, whichever comes first.
    return hero.exp - expNeeded > hero.ud[Ud::kCaptureExp] || hero.yearsPlayed() - 2 >= hero.ud[Ud::kCaptureYear];
}

void capture() {
    constexpr std::int64_t kMostExpNoted = 95'000'000;
    Player& hero = *Player::si();
    // Zero stands for a hero who was not taken before, so this test must come before the slot is
    // filled below. The pill loop stops at two or when the bag takes no more.
    if (hero.ud[Ud::kCaptureExp] == 0 && openness() == kOpenWithGift) {
        int pills = 0;
        while (pills < 2 && hero.GainOneItem(ItemId::kRevivalPill)) ++pills;
        const std::string told = pills > 0 ? platform::format("获得 还魂丹 x%d", pills) : Player::kBagFull;
        Vesk::VeskDelay(0.1F, [told](int) { UI::DrawTip(told, UI::RepaintAll); });
    }
    // The cap keeps the number within an int. A hero with 97,000,000 is noted at 95,000,000, so
    // with the default setting his experience makes him due again at once.
    hero.ud[Ud::kCaptureExp] = static_cast<int>(std::min(hero.exp, kMostExpNoted));
    hero.ud[Ud::kCaptureYear] = hero.yearsPlayed();
    // Must be set before the call below, which turns away a hero whose stage is under 1.
    hero.ud[Ud::kUnderworldStage] = 1;
    if (!YwdExt::InitEnterYwd()) UI::RepaintMap();
}

void payAndReturn() {
    Player& hero = *Player::si();
    // The gate does not check his purse: with 20,000 he pays all of it, ends at 0 and still
    // returns.
    hero.money = std::max<std::int64_t>(hero.money - kBribe, 0);
    YwdExt::P_MoveToPingAnZhen();
}

}  // namespace

// Finding the black reaper in place returns false, so the figures are not set up twice. Otherwise
// they stand at 26 and 30 around the tree at 28, with blanks at 27, 29 and 31.
bool YwdExt::CanShowHeibai() {
    constexpr int kTree = 28;
    KTLR::Map& map = *KTLR::Map::si();
    if (openness(true) < 1 || !isDue(*Player::si()) || map.elementAt(kTree - 2) == ImageId::kBlackReaper) return false;

    map.setSlot(kTree - 2, ImageId::kBlackReaper, NpcId::kBlackReaper);
    map.setSlot(kTree + 2, ImageId::kWhiteReaper, NpcId::kWhiteReaper);
    for (const int gap : {kTree - 1, kTree + 1, kTree + 3}) map.setElement(gap, blankElement(6));
    // The tree has moved to the right by as much, and stays where the hero sees it.
    map.DrawMap(map.scroll + 20);
    return true;
}

void underworld::talkToReaper(int reaper) {
    if (Player::si()->money < kBribe) return UI::Say("去去去，我们最讨厌的就是“穷鬼”了！");
    const bool black = reaper == NpcId::kBlackReaper;
    const char* words = black ? "厉鬼勾魂，无常索命。你的死期到了！" : "阎王叫你三更死，谁敢留你到五更？";
    // The hero is seized only when the reaper he spoke to last was the other one, so he has to
    // address both, in either order. Until then he just hears the words.
    if (task::last_talk_npc_id != (black ? NpcId::kWhiteReaper : NpcId::kBlackReaper)) return UI::Say(words);
    UI::Say(words, [] {
        narrate("说时迟，那时快！黑无常用铁链牢牢将你锁住，白无常手中哭丧棒一挥，笑道：“跟我们走吧！”", capture);
    });
}

// Returns false without touching the map when the hero has no underworld stage or the place is
// shut, so the caller must repaint. On success the cleared back stack leaves no way back to where
// he was.
bool YwdExt::InitEnterYwd() {
    if (Player::si()->ud[Ud::kUnderworldStage] < 1 || openness() < 1) return false;
    KTLR::Map& map = *KTLR::Map::si();
    // Whoever has forgotten the reward may hunt for it again.
    if (hunt() == Hunt::kRewarded && !knows(SkillId::kPrisonStaff)) setHunt(Hunt::kNotTaken);
    map.backStack.clear();
    map.arriveAt(MapId::kUnderworldGate);
    return true;
}

void underworld::talkToGateKeeper() {
    // Fills the custom box's key line, so it has to be set before the box is drawn.
    Res::STR_BXEXT_CUSTEM = "   [确认]还阳         [取消]放弃";
    const auto answer = [](int key) {
        UI::RepaintMap();
        if (key == Key::kConfirm)
            narrate("你感觉灵魂又回到了躯体内，微微张开双目，发现自己躺在平安镇的水井旁。", payAndReturn);
    };
    UI::DialogBxExt("有钱能使鬼推磨！我看你阳寿未尽，想回阳间做人就破财消灾吧。", BoxKind::kCustom, true, 8, 8, answer,
                    Key::kConfirmOrCancel);
}

// Takes no money itself; `payAndReturn` does that first. Stage 0 makes `InitEnterYwd` refuse him
// until he is captured again.
void YwdExt::P_MoveToPingAnZhen() {
    Player& hero = *Player::si();
    hero.ud[Ud::kUnderworldStage] = 0;
    KTLR::Map::si()->LoadPlayer(hero.meImgOff());
    KTLR::Map::si()->arriveAt(MapId::kPeaceTown);
}
