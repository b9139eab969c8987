/*
 * Plays the scenes of scripted characters: lines, menus, fights and rewards. SpecialDialog is the
 * way in and picks a scene by character id; the helpers above it read and change the one hero
 * behind Player::si(). A scene passes its next step to UI::Say or UI::Ask as a callback, so
 * whatever has to follow a line belongs in that callback and not after the call. Stages that
 * outlast one talk are kept in static members of task.
 */
#include <algorithm>

#include "Core/Map/Map.h"
#include "Core/Npc/Incantations.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Npc/NpcPoints.h"
#include "Core/Npc/Quests.h"
#include "Core/Player/Player.h"
#include "Core/Player/SkillGift.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Res.h"
#include "Core/Shell/ServicePoints.h"
#include "Core/Toolkit/Prompts.h"
#include "Platform/Device/Random.h"

namespace {

// Picks among `count` adjacent rows: firstRow 100 and count 3 give 100, 101 or 102, so the rows
// must stay consecutive in the dialog table.
void sayOneOf(int firstRow, int count) {
    UI::Say(firstRow + platform::randomBelow(count));
}

void learnThiefsHand() {
    if (giveSkill(*Player::si(), SkillId::kCloudThiefHand)) UI::Announce("获得武功 探云手Lv.1");
}

void thankForRevenge() {
    UI::Say("啊哈哈，如今大仇得报！",
            [] { UI::Say("我就将这探云手绝技传授于你，行走江湖一定用得上。", learnThiefsHand); });
}

// The hero needs more than 60000 experience, so exactly 60000 is too little, and a skill level
// below 1. The second test keeps a hero who already has the skill from being offered it again.
void talkOfRevenge() {
    constexpr int kExperienceToAvenge = 60000;
    const Player& hero = *Player::si();
    int& stage = task::temp_skill61_task_state;
    const bool worthy = hero.exp > kExperienceToAvenge && hero.GetSkillLevel(SkillId::kCloudThiefHand) < 1;
    // Moves on only from the first stage, so talking again never sets an avenged quest back to
    // offered.
    if (worthy && stage == Revenge::kNotOffered) stage = Revenge::kOffered;
    UI::Say("当年老夫凭借一技探云手聚金无数，唉，如今变得废人一个...",
            worthy && stage == Revenge::kAvenged ? thankForRevenge : UI::Step{});
}

void collectAlms() {
    constexpr int kAlms = 500000;
    constexpr int kFullBliss = 90;
    Player& hero = *Player::si();
    // Tested before the purse, so a hero at 90 pays nothing, while one at 89 can still give once
    // and reach 90.
    if (hero.bliss >= kFullBliss) return UI::Say("你已经功德圆满。");
    if (hero.money < kAlms) return UI::Say(DialogId::kDonationAsk);
    hero.money -= kAlms;
    ++hero.bliss;
    UI::Say(DialogId::kDonationThanks);
}

// The conditions run from the hero's own standing to the community connection. The first that
// fails is told to the player and ends the talk, and the menu opens only when all of them hold.
void talkOfMarriage() {
    const Player& hero = *Player::si();
    if (hero.class_id == SectId::kMaoshan) return UI::Say(Res::message(Message::kTaoistCannotMarry));
    if (hero.age() < hero.adult_age) return UI::Say(Res::message(Message::kTooYoungToMarry));
    if (hero.lasting_tasks[Lasting::kOwnsVilla] == 0) return UI::Say(Res::message(Message::kNoHouseToMarry));
    if (!service::community.loggedIn()) return UI::Say("请先登录到社区。");
    if (!service::community.canSendMessage()) return UI::Say("消息系统未连接，请尝试大退游戏或者退出再登录到社区。");
    UI::NPCMarrirMenu();
}

void fightWineMonk() {
    // Set before the battle is entered, so the flag already stands when the fight begins.
    task::task_in_get_skill62 = true;
    UI::EnterBattle(NpcId::kWineMonk);
}

void talkOfWine() {
    // Static, so that `pour` can use the array without capturing it, even after this function has
    // returned.
    static constexpr int kWines[] = {ItemId::kDaughtersRedWine, ItemId::kMulberryWine, ItemId::kDogwoodWine,
                                     ItemId::kTenMileWine};
    const auto owned = [](int wine) { return Player::si()->HasItem(wine, ItemPlace::kBagOrBox); };
    // A single missing kind is enough to get a plain remark instead of the offer.
    if (!std::ranges::all_of(kWines, owned)) return task::CommonDialog();
    const auto pour = [] {
        for (const int wine : kWines) Player::si()->LoseItem(wine, 1);
    };
    const auto refuse = [] { UI::Say("哼，敬酒不吃吃罚酒。", fightWineMonk); };
    UI::Ask("嗝，这么多好酒，让我尝尝吧？", pour, refuse, {.centreV = true});
}

}  // namespace

// A claim by specialTalkClaim or a barter ends the talk before the switch. A case that returns has
// dealt with the character; one that breaks goes on to the people::talks table, as the steward
// does outside the villa house.
void task::SpecialDialog(int npc) {
    if (people::specialTalkClaim(npc) || quests::talkOfBarter(npc)) return;
    switch (npc) {
        case NpcId::kAuntAqing: return sayOneOf(DialogId::kTofuSellerGreeting, 2);
        case NpcId::kConstable: return KillWanted();
        case NpcId::kVillageHead: return FindPeople();
        case NpcId::kLoneHero:
        case NpcId::kLittleGirl: return CommonDialog();
        case NpcId::kOneLeggedBandit: return talkOfRevenge();
        case NpcId::kHousewife: return FindItem();
        case NpcId::kQuarryForeman: return quests::talkAtQuarry();
        case NpcId::kSiteForeman: return quests::talkAtBuildingSite();
        case NpcId::kOldWoman: return OldWoman();
        case NpcId::kPingYizhi: return KillPeople();
        case NpcId::kPageBoy: return sayOneOf(DialogId::kPageBoyOnTime, 3);
        case NpcId::kShiShuweng: return GetAward();
        case NpcId::kHuaYue: return collectAlms();
        case NpcId::kMaoShuai: return quests::teachIncantation(Incantation::kThunder);
        case NpcId::kMaoGu: return quests::teachIncantation(Incantation::kIce);
        case NpcId::kGanJiang: return quests::talkAtForgeGate();
        case NpcId::kMatchmaker: return talkOfMarriage();
        case NpcId::kOldSteward:
            if (KTLR::Map::si()->mapId == MapId::kVillaHouse) return MyPuren();
            break;
        case NpcId::kCentipedeEnvoy: return sayOneOf(DialogId::kCentipedeEnvoyOnSpiders, 2);
        case NpcId::kWineMonk: return talkOfWine();
        default: break;
    }
    if (const auto* talk = people::talks.find(npc)) (*talk)(npc);
}

void task::MyPuren() {
    UI::NPCPuRenMenu();
}
