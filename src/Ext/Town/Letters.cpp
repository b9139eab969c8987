#include "Core/Npc/Quests.h"
#include "Core/Res/NPC.h"
#include "Core/Res/VeskData.h"
#include "Core/Toolkit/Screen.h"
#include "Ext/Town/Town.h"
#include "Platform/Strings.h"

using namespace town;
using platform::randomBelow;

namespace {

constexpr const char* letter_task_start = "这有一封要信请送给m的o。";
constexpr const char* letter_task_wait = "不是说过速将此信送给m的o吗！";
constexpr const char* letter_task_finish = "你完成了任务，去驿令处领赏吧！";
constexpr const char* letter_exist_award = "看你红光满面，还是先去驿令处领赏吧！";
constexpr const char* letter_send_talk = "信已收到，劳烦奔波。";

enum LetterStage : int { kNoLetter, kCarried, kDelivered, kConfirmed };
constexpr int kStages = 10;

int stage() {
    return temp(TownTemp::kLetter) % kStages;
}

int addressee() {
    return temp(TownTemp::kLetter) / kStages;
}

void sayOfAddressee(const char* text) {
    // The post knows more regions by name than the townsfolk's errands do.
    const int region = NPC::NPC_in_map.at(addressee());
    const std::string place = region >= 0 && region <= NPC::Max_named_map_id ? VeskData::map_name[region] : "";
    UI::Say(quests::fillIn(platform::replaceAll(text, "m", place).c_str(), NPC::NPC_names.at(addressee())));
}

void handOutLetter() {
    temp(TownTemp::kLetter) = quests::pickHost() * kStages + kCarried;
    const int standing = (kUnknown - fameIndex()) * 80 + 8 * hero().GetPlayerLevel();
    temp(TownTemp::kLetterReward) = saturate(20LL * hero().bliss + standing + randomBelow(200) + 600);
    sayOfAddressee(letter_task_start);
}

}  // namespace

void Qixiazhen::Letter_talk() {
    switch (stage()) {
        case kConfirmed: return UI::Say(letter_exist_award);
        case kDelivered: Letter_set_state(kConfirmed); return UI::Say(letter_task_finish);
        case kCarried: return sayOfAddressee(letter_task_wait);
        default: return handOutLetter();
    }
}

bool Qixiazhen::talk(int npc) {
    if (stage() != kCarried || npc != addressee()) return false;
    UI::RepaintMap();
    UI::Say(letter_send_talk);
    Letter_set_state(kDelivered);
    return true;
}

void Qixiazhen::Letter_award() {
    if (stage() != kConfirmed) return UI::Say(DialogId::kPostOfficialIdle);
    Letter_set_state(kNoLetter);
    const int reward = temp(TownTemp::kLetterReward);
    addSaturating(hero().money, reward);
    UI::Say(task::award + platform::format("%d 金钱", reward));
}

void town::Letter_set_state(int value, int /*which*/) {
    temp(TownTemp::kLetter) = addressee() * kStages + value;
}

void Qixiazhen::KZ_mxb_talk() {
    if (hero().HasItem(ItemId::kDrunkenCat, ItemPlace::kBag)) {
        if (!hero().tradeForOne(ItemId::kHengshanManual, [] { hero().LoseOneItem(ItemId::kDrunkenCat); }))
            return UI::Say(Player::kBagFull);
        return UI::Say(DialogId::kInnGirlThanks);
    }
    if (!chance(50)) return UI::Say(DialogId::kInnGirlBored);
    temp(TownTemp::kCatMentioned) = 1;
    UI::Say(DialogId::kInnGirlLostCat);
}

void Qixiazhen::KZ_yugang_talk() {
    constexpr int kCatchChance = 30;
    if (temp(TownTemp::kCatMentioned) <= 0 || !hero().HasItem(ItemId::kCarp, ItemPlace::kBag))
        return UI::Say(DialogId::kJarKnock);
    // The carp is not spent on a cat that could not be carried away.
    if (!hero().tradeForOne(ItemId::kDrunkenCat, [] { hero().LoseItem(ItemId::kCarp, 1); }))
        return UI::Say(Player::kBagFull);
    if (chance(kCatchChance)) return UI::Say(DialogId::kJarCatCaught);
    hero().LoseOneItem(ItemId::kDrunkenCat);
    UI::Say(DialogId::kJarCarpWasted);
}
