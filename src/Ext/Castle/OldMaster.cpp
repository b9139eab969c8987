/*
 * Runs the encounter with the old master from meditation to prize. Sitting on the stone stores a
 * start time, a later step call puts him on the map once the wait has passed, talking to him
 * offers the fight, and the end of the fight loads a weapon. The count kept in the player's `ud`
 * links these stages: it picks the next weapon, scales the rival and ends the offer when the box
 * is full.
 */
#include <algorithm>
#include <array>

#include "Core/Combat/Battle.h"
#include "Core/Map/Map.h"
#include "Core/Npc/Task.h"
#include "Core/Player/Player.h"
#include "Core/Player/SafeStore.h"
#include "Core/Res/Ids.h"
#include "Core/Res/NPC.h"
#include "Core/Toolkit/Prompts.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Ext/Castle/Tangmen.h"
#include "Platform/Strings.h"

namespace {

// The order is the order of loading: a count of 2 stands for 大网 and 红雨, so 毒针 comes next. Moving
// an entry changes what a stored count means.
constexpr std::array kBoxWeapons{"大网", "红雨", "毒针", "天雷", "地火", "化形沙"};
constexpr int kBoxCapacity = kBoxWeapons.size();

int& weaponsLoaded() {
    return Player::si()->ud[Ud::kBoxWeaponsLoaded];
}

void fightForNextWeapon() {
    Tangmen::qianghuaQianjijiaBattle = true;
    NPC::ResetData(NpcId::kTangJian);
    // The last argument grows by 0.2 for each weapon already loaded, from 1.0 for the first fight
    // to 2.0 for the sixth.
    Battle::start(NpcId::kTangJian, ImageId::kHermit, false, 1 + 0.2F * static_cast<float>(weaponsLoaded()));
}

}  // namespace

void Tangmen::beginRecoverFP() {
    KTLR::Map& map = *KTLR::Map::si();
    const bool onStone = map.eventAt(map.get_event_index()) == EventCode::event(MapEvent::kMeditationSpot);
    if (onStone && Player::si()->is_selected_skill(SkillId::kIngenuityForce, Selected::kForce))
        beginFPTime = SafeStore::timeOfNow();
}

void Tangmen::addRecoverStep() {
    constexpr int kSecondsToAppear = 8;
    constexpr int kStone = 25;
    KTLR::Map& map = *KTLR::Map::si();
    if (beginFPTime <= 0 || map.mapId != MapId::kTangCorridor ||
        SafeStore::timeOfNow() - beginFPTime < kSecondsToAppear)
        return;
    // Ends the wait, so that later steps do not place him again.
    beginFPTime = 0;
    map.setSlot(kStone, blankElement(8), EventCode::kNothing);
    map.setSlot(kStone + 1, ImageId::kHermit, NpcId::kTangJian);
}

bool Tangmen::talk(int npc) {
    if (npc != NpcId::kTangJian) return false;
    const bool hasRoom = weaponsLoaded() >= 0 && weaponsLoaded() < kBoxCapacity;
    if (hasRoom && Player::si()->HasItem(ItemId::kThousandDeviceBox, ItemPlace::kBagOrBox)) {
        UI::RepaintMap();
        UI::Ask("千机匣是我唐门暗器之巅，若能胜我，便将匣中内置的暗器赠你如何？", fightForNextWeapon);
    } else {
        task::CommonDialog();
    }
    // Small talk counts as handled too, so the caller sees true whichever branch ran.
    return true;
}

void Tangmen::qianjijiaBattleEnd(int result, const Continuation& done) {
    qianghuaQianjijiaBattle = false;
    std::string verdict = "学艺不精，给了你也是浪费啊!";
    if (result >= 1) {
        // Clamping before the addition keeps the count within 1 to 6 and the name index within 0
        // to 5. A count of 2 becomes 3 and names 毒针 at index 2.
        weaponsLoaded() = std::clamp(weaponsLoaded(), 0, kBoxCapacity - 1) + 1;
        verdict =
            platform::format("不错，我现在就将这『%s』装填到匣里，去试试效果吧。", kBoxWeapons[weaponsLoaded() - 1]);
    }
    UI::DialogBxExt(verdict, BoxKind::kFrameless, false, 0, 0, done, Key::kConfirmOrCancel);
}
