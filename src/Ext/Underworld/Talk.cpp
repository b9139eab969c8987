// The poet who wants to live again, the judge who wants his ghosts back, and the ghost king.
#include "Ext/Underworld/Talk.h"

#include "Core/Map/Map.h"
#include "Core/Npc/NpcFight.h"
#include "Core/Npc/Task.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Res.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UIUtils.h"
#include "Ext/Underworld/Progress.h"
#include "Ext/Underworld/YwdExt.h"

using namespace underworld;

namespace {

// Needs both items in the bag, which talkToPoet has checked. The return is marked before
// ProcessMap, as the poet is moved only once that mark is set. The map is repainted without him
// before his figure fades at the spot.
void returnPoetToLife() {
    Player& hero = *Player::si();
    for (const int item : {ItemId::kJadeFlute, ItemId::kBookOfLife}) hero.LosePackage(hero.ExistItem(item, 1), 1);
    markPoetReturned();
    KTLR::Map& map = *KTLR::Map::si();
    YwdExt::ProcessMap(map.mapId, true);
    UI::RepaintMap();
    UIUtils::VideoRunNPCHideAnimate(Res::loadimage(ImageId::kPoet), map.hitX + 8, KTLR::Map::baseY);
}

// The poet's return splits the talk in two. Afterwards he teaches his skill, and goes on offering
// it while the hero does not know it.
void talkToPoet() {
    const bool taught = knows(SkillId::kGhostParadeStep);
    if (isPoetReturned()) {
        if (taught) return task::CommonDialog();
        return UI::Say("谢谢你把我救回来，我来教你百鬼夜行吧", [] { teach(SkillId::kGhostParadeStep); });
    }
    const bool flute = Player::si()->ExistItem(ItemId::kJadeFlute, 1) >= 0;
    const bool book = Player::si()->ExistItem(ItemId::kBookOfLife, 1) >= 0;
    // A hero who already knows the skill hears only the verse, even with both items, and keeps
    // them.
    if (taught || (!flute && !book)) return UI::Say("自作新词韵最娇，小红低唱我吹箫；曲终过尽松凌渡，回首烟波十四桥。");
    if (flute && book) return UI::Say("感谢你助我还阳，待阳间再遇必有重谢。", returnPoetToLife);
    UI::Say(book ? "听鬼差们说，有了生死簿后，若再能找到我生前的遗物便能让我还阳。" : "呃，你身上的这只玉萧好眼熟。");
}

/// The reward waits for a hero who has no slot for it.
void rewardHunt() {
    // Teaching can fail, so the skill itself is checked. Without it the state stays at 127, and
    // the next talk offers the reward again.
    teach(SkillId::kPrisonStaff);
    if (knows(SkillId::kPrisonStaff)) setHunt(Hunt::kRewarded);
}

// The state grows from 0 through 1 and the ghosts' bits to 127. With only the first ghost caught
// it is 1 + 2 = 3, which still gets the reminder.
void talkToInvestigator() {
    if (hunt() == Hunt::kNotTaken) {
        UI::Ask("昨夜本司清点名册，发现地府有五只恶鬼破狱出逃。若是让它们逃到人间可就遭殃了，不知你可敢去缉拿？",
                [] { setHunt(Hunt::kTaken); }, {}, {.centreV = true});
    } else if (hunt() < Hunt::kAllCaught) {
        UI::Say("若是让它们逃到人间可就遭殃了，速速缉拿吧！");
    } else if (hunt() == Hunt::kAllCaught) {
        UI::Say("幸亏大侠缉拿及时才未酿成大祸。我就将这地府绝学黑狱杖法传授于你！", rewardHunt);
    } else {
        task::CommonDialog();
    }
}

// The flag is set just before the fight because noteWin asks for it before teaching the skill.
// BattleEnd clears it, so a hero who lost has to talk to the king again.
void talkToGhostKing() {
    if (!hasBeatenTorturers(NpcId::kMarrowImp) || knows(SkillId::kGhostFist)) return task::CommonDialog();
    UI::Say("哪里来的孤魂野鬼竟敢杀光我的鬼差，看我不打得你魂飞魄散！", [] {
        YwdExt::battleEndForNpc315 = true;
        UI::EnterBattle(NpcId::kGhostKing);
    });
}

}  // namespace

// True means that the talk has been dealt with here, even where it falls back to the common
// dialog.
bool YwdExt::SpecialDialig(int npc) {
    switch (npc) {
        case NpcId::kBlackReaper:
        case NpcId::kWhiteReaper: talkToReaper(npc); return true;
        case NpcId::kOxHead:
        case NpcId::kHorseFace: talkToGateKeeper(); return true;
        case NpcId::kGhostKing: talkToGhostKing(); return true;
        case NpcId::kJiangKui: talkToPoet(); return true;
        case NpcId::kInquiryJudge: talkToInvestigator(); return true;
        default: return false;
    }
}
