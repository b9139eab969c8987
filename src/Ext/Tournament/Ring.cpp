/*
 * Takes the hero through one fight in the ring, from the entrance to the record. `OnLeitai` checks
 * that the tournament is open and the hero registered, generates the rival, and shows an
 * introduction whose continuation starts the battle. When it ends, `settleRingFight` words the
 * report, books a win or a loss in `lasting_tasks`, and shows the text. The introduction reads the
 * shared rival data, so generating him has to come first.
 */
#include <algorithm>

#include "Core/Combat/Battle.h"
#include "Core/Map/MapIds.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Npc/Task.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Shell/Saturate.h"
#include "Core/Toolkit/Prompts.h"
#include "Core/Toolkit/UI.h"
#include "Ext/Tournament/RingTexts.h"
#include "Ext/Tournament/Wulin.h"
#include "Platform/Device/Random.h"
#include "Platform/Strings.h"

using namespace ring_texts;
using platform::replaceAll;

namespace {

constexpr const char* kRules =
    "                           武林大会细则\n"
    "一、武林大会每三年举办一次，赛期为一          年。\n"
    "二、比武前需到百晓生处报名后方可参赛。\n"
    "三、武林大会结束后到百晓生处领取奖励。\n"
    "四、点击武馆上的晋级图，可查询当前比          武等级和可获得奖励。\n"
    "五、连续胜利可以额外提升一级比武等级。";

const char* anyOf(const auto& texts) {
    return texts[platform::randomBelow(std::ssize(texts))];
}

std::string entranceOf(const std::string& fighter, bool flying) {
    // The first half of the texts are entrances on foot and the second half flying ones, so the
    // list needs an even size. The letter "o" in a text is replaced by the fighter.
    constexpr int kWays = player_at_bat.size() / 2;
    return replaceAll(player_at_bat[platform::randomBelow(kWays) + (flying ? kWays : 0)], "o", fighter);
}

std::string describeRival(const std::string& name) {
    enum Stance { kArmed, kBareHanded, kCasting };
    const bool armed = Items::item_attribs.at(Wulin::npc_item[0].id).kind == ItemKind::kWeapon;
    // The stance is an index into `bat_class`, so the order of the enum must match that list. A
    // `kMaoshan` rival counts as casting even with a weapon in hand.
    const Stance stance = Wulin::npc_attr.class_id == SectId::kMaoshan ? kCasting : armed ? kArmed : kBareHanded;
    std::string text = replaceAll(bat_last_st, "SB", name);
    text = replaceAll(replaceAll(text, "BF", anyOf(bat_face)), "BC", bat_class[stance]);
    return replaceAll(text, "BA", anyOf(bat_action));
}

std::vector<std::string> introduction() {
    constexpr int kLightSkillToFly = 300;
    const int lightSkill = UI::GetSkillTypeLevel(Player::si()->select_skills[Selected::kLight], SkillId::kBasicLight);
    const std::string rival = Wulin::GetNpcName();
    // The hero flies in above 300, so exactly 300 still walks. The rival's own entrance uses the
    // texts on foot.
    return {entranceOf("你", lightSkill > kLightSkillToFly),
            platform::randomBelow(2) == 1 ? replaceAll(rival_at_bat[1], "SB", rival)
                                          : replaceAll(rival_at_bat[0], "FB", entranceOf(rival, false)),
            describeRival(rival)};
}

void explainClosedRing() {
    // A setting of 0, which is also the default, means that the service is closed; any other value
    // shows the rules instead.
    if (DataSync::online_getInt("randclsmax", 0) == 0) return UI::Say("武林大会服务暂时关闭！");
    UI::DialogBxExt(kRules, BoxKind::kFrameless, false, 0, 0);
}

void startFight(int /*unused*/) {
    // Both ends belong to the range, and the picture ids between them must follow one another
    // without gaps.
    constexpr int kFigures = ImageId::kGangBoss - ImageId::kSwordsman + 1;
    Battle::start(Wulin::wl_npc_id, ImageId::kSwordsman + platform::randomBelow(kFigures));
}

std::string reportOf(int result, const std::string& rival) {
    // Giving up has a fixed text, while a fight that ran its course is put together from random
    // parts.
    if (result == Wulin::kEndedEarly)
        return "你向着" + rival + "屈身抱拳，说道：“在下技不如人，甘拜下风。”\n说完便灰溜溜地走下擂台。";
    const bool won = result == Wulin::kWon;
    std::string course = anyOf(end_first);
    course += anyOf(end_last);
    return replaceAll(replaceAll(course, "W", won ? "你" : rival), "L", won ? rival : "你") + end_palyer[won ? 0 : 1];
}

// One number holds both the waiting award and the run of wins, as `kAwardWaits` plus the run.
// Starting from 0, the first two wins raise the ring level by 1 each, and the third and later ones
// in a row by 2.
void recordWin(Player& hero) {
    constexpr int kRunForTwoLevels = 3;
    auto& record = hero.lasting_tasks;
    int& award = record[Lasting::kTournamentAward];
    addSaturating(award, 1);
    // Lifts a first win over the threshold, so the award can be claimed while the remainder still
    // counts the run.
    if (award < Wulin::kAwardWaits) award += Wulin::kAwardWaits;
    addSaturating(record[Lasting::kRingLevel], award % Wulin::kAwardWaits < kRunForTwoLevels ? 1 : 2);
    for (const int wins : {Lasting::kTournamentWins, Lasting::kTotalRingWins}) addSaturating(record[wins], 1);
    // Has to follow the rise in level, or the best would lag one win behind.
    record[Lasting::kBestRingLevel] = std::max(record[Lasting::kBestRingLevel], record[Lasting::kRingLevel]);
}

void recordLoss(Player& hero) {
    // Ends the run of wins but leaves an award waiting, so a hero who has lost can claim one too.
    hero.lasting_tasks[Lasting::kTournamentAward] = Wulin::kAwardWaits;
    for (const int losses : {Lasting::kTournamentLosses, Lasting::kTotalRingLosses})
        addSaturating(hero.lasting_tasks[losses], 1);
}

}  // namespace

Wulin::RingAnswer Wulin::OnLeitai() {
    if (!task::isTournamentOpen()) {
        explainClosedRing();
        return RingAnswer::kClosed;
    }
    // Clears the level and results of a hero who has not registered, before he is turned away
    // below.
    p_tryResetNotJoin();
    if (!isRegisteredThisYear()) {
        UI::Say("行走江湖要的就是个响亮的名号，未报名就来比武，想充“无名英雄”？");
        return RingAnswer::kNotRegistered;
    }
    // The rival stands one level above the hero. Adding in 64 bits keeps the highest int from
    // wrapping round.
    GenLeitaiNpc(saturate(std::int64_t{Player::si()->lasting_tasks[Lasting::kRingLevel]} + 1));
    UI::DrawLikeDead(introduction(), startFight, true, 9, 0.6F);
    return RingAnswer::kFightBegins;
}

void Wulin::settleRingFight(int result, const Continuation& done) {
    // The rival's name goes with the ring level, so the report comes first.
    const std::string report = reportOf(result, GetNpcName());
    if (result == kWon) {
        recordWin(*Player::si());
    } else {
        // Any result other than a win is booked as a loss, giving up included.
        recordLoss(*Player::si());
    }
    UI::DialogBxExt(report, BoxKind::kFrameless, false, 0, 0, done, Key::kConfirmOrCancel);
}
