/*
 * Handles entry to the tournament, by a ronin's invitation or by signing up for a fee. Both ways
 * go through the hero's record, where lasting_tasks[kTournamentEntry] tells whether he has signed
 * up.
 */
#include "Core/Npc/NpcPoints.h"
#include "Core/Npc/Quests.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Res/VeskData.h"
#include "Core/Toolkit/Prompts.h"

namespace {

// The sign-up question spells out this amount in its text, so the two must change together.
constexpr int kEntryFee = 8;
constexpr int kLeastExperience = 300000;
constexpr int kYearsBetweenTournaments = 3;

void giveValuablesAway() {
    constexpr int kInvited = 1;
    Player::si()->doJoinWulin(kInvited);
    UI::Say("慷慨解囊实乃义之举，我要拜访院主潜修技艺，这份请柬就给你吧。");
}

void signUp() {
    Player& hero = *Player::si();
    if (hero.bs < kEntryFee) return UI::Tell("带够宝石再来报名吧！");
    hero.bs -= kEntryFee;
    // Signing up is offered only in an open year, so the number stored is 3 or more, which is how
    // talkOfSigningUp recognises it.
    hero.lasting_tasks[Lasting::kTournamentEntry] = hero.yearsPlayed();
    UI::Tell(VeskData::sectName(hero.class_id) + hero.player_name + "报名入场，香茶雅座伺候！");
}

}  // namespace

bool task::isTournamentOpen() {
    const int years = Player::si()->yearsPlayed();
    // Year 0 has to be ruled out because 0 % 3 is 0 too; open years are 3, 6, 9 and so on. An
    // absent setting reads as 0 and keeps the tournament closed.
    return DataSync::online_getInt("randclsmax", 0) != 0 && years > 0 && years % kYearsBetweenTournaments == 0;
}

void quests::talkOfInvitation() {
    UI::Say(DialogId::kRoninWaiting, [] {
        if (Player::si()->canJoinWulin()) UI::Ask("你身上的宝贝可真不少，能否赠于我作见面礼？", giveValuablesAway);
    });
}

void quests::talkOfSigningUp() {
    if (!task::isTournamentOpen()) {
        const bool served = DataSync::online_getInt("randclsmax", 0, true) != 0;
        return UI::Say(served ? "武林大会每三年举办一次，现在报名还为时尚早。" : "武林大会服务暂时关闭！");
    }
    // Runs ahead of the hero's own checks, so also for one who is turned away below.
    people::tournamentSignUp();
    const Player& hero = *Player::si();
    if (hero.class_id == SectId::kNone) return UI::Say("武林大会广集各路江湖人士，你一个普通百姓还是回家去过日子吧。");
    if (hero.exp < kLeastExperience) return UI::Say("你江湖阅历不足，难有大侠愿意与你比试。");
    // Smaller values do not count as a sign-up and leave the way open.
    if (hero.lasting_tasks[Lasting::kTournamentEntry] >= kYearsBetweenTournaments)
        return UI::Say("你已经报过名了，里面准备上擂比赛吧！");
    UI::Ask("看你就是个练家子，擂台上试试身手，说不定就能扬名立万呢。\n报名需要消耗8宝石", signUp);
}
