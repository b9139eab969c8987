/*
 * Takes the game from launch into the world. `run` binds the singletons and starts input;
 * `gamemain` then calls `start` directly for a loaded hero, or hands it to `NewGame` as the step
 * after the new-character screens. `start` goes to `enterWorld`, by way of the naming screen when
 * a forged weapon still awaits its name. `Restart` uses the same screens with an ending of its
 * own, which also replaces the save.
 */
#include "Core/Shell/VeskMain.h"

#include <algorithm>

#include "Core/Combat/Battle.h"
#include "Core/Map/Map.h"
#include "Core/Npc/Task.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/NPC.h"
#include "Core/Res/Skill.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/GameCenter.h"
#include "Core/Shell/Input.h"
#include "Core/Shell/LREventListener.h"
#include "Core/Shell/MapKeys.h"
#include "Core/Shell/NewVesk.h"
#include "Core/Shell/Saturate.h"
#include "Core/Shell/ServicePoints.h"
#include "Core/Shell/ShellPoints.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/UIUtils.h"

namespace {

constexpr int kMapResponderId = 213;

// Looks in the bag and the box, so entering the world again does not hand out a second copy.
void giveIfMissing(Player& hero, int item) {
    if (!hero.HasItem(item, ItemPlace::kBagOrBox)) hero.GainOneItem(item);
}

// Callers must place the hero afterwards: `enterWorld` asks `placeHero` first, while `Restart`
// goes straight to `standAtStart`.
void resetWorld(Player& hero) {
    task::reset();
    NPC::InitData();
    Battle::DeleteBattle();
    shell::worldReset();
    Vesk::sMap->LoadMap(MapId::kPeaceTown, true);
    Vesk::sMap->LoadPlayer(hero.meImgOff());
    Video::VideoClear();
}

void standAtStart() {
    Vesk::sMap->SetPlayerLocation(0, Posture::kWalkingRight);
    Vesk::sMap->DrawMap(0);
}

void enterWorld(Player& hero) {
    constexpr int kLastAltarWithMap = 7;
    if (hero.lasting_tasks[Lasting::kWeaponForged] == 1) VeskMain::SetWeapon(&hero);
    const int altar = hero.lasting_tasks[Lasting::kAltarStage];
    // The maps are numbered upwards from `kAzureDragonMap`, so stage 3 gives the item three ids
    // above it. Stage 0 and stages above 7 give nothing.
    if (altar >= 1 && altar <= kLastAltarWithMap) giveIfMissing(hero, ItemId::kAzureDragonMap + altar);
    resetWorld(hero);
    if (!shell::placeHero()) standAtStart();
    // Forgets the key that closed the screen before, so that nothing in the world reads it as a
    // new one.
    Input::inputstatus = 0;
    Vesk::PLAYING = true;
    if (hero.lasting_tasks[Lasting::kTournamentEntry] == 1) giveIfMissing(hero, ItemId::kInvitation);
    Vesk::mainLRLisionId = LREventListener::PushEventResponderWithID(handleMapKey, kMapResponderId);
}

void nameForgedWeapon(Player& hero) {
    UIUtils::EnterSameName("自制武器名称:", "您的武器名称", [&hero](const std::string& name) {
        auto& forge = hero.lasting_tasks;
        hero.weapon_name = name;
        // Moves the pending grade into place and clears it in one step. The forged mark set below
        // is what makes `enterWorld` call `SetWeapon`, which carries the new name and grade into
        // the item tables.
        forge[Lasting::kWeaponGrade] = std::exchange(forge[Lasting::kPendingWeaponGrade], 0);
        forge[Lasting::kWeaponAwaitsName] = 0;
        forge[Lasting::kWeaponForged] = 1;
        Video::VideoClear();
        Video::VideoDrawStringSingleLine("您的武器铸造成功！", 20, 35);
        Vesk::VeskWaitAnyKey([&hero](int) { enterWorld(hero); });
    });
}

void start(int /*unused*/) {
    Player& hero = *Player::si();
    Vesk::isCreating = false;
    hero.lasting_tasks[Lasting::kWeaponAwaitsName] == 1 ? nameForgedWeapon(hero) : enterWorld(hero);
}

// Gives a weapon without a grade its first one, once. Savvy 30 with a forge factor of 20 makes a
// merit of 60 and so grade 12; a merit of 250 or more stops at grade 50. The roll is marked as
// done even when the merit is too low for a grade, so it is not repeated when the hero improves.
void rollFirstGrade(Player& hero) {
    constexpr int kRolled = 2;
    constexpr int kBestFirstGrade = 50;
    auto& forge = hero.lasting_tasks;
    if (forge[Lasting::kWeaponFirstRoll] == kRolled || forge[Lasting::kWeaponGrade] > 0) return;
    const int merit = saturate(std::int64_t{hero.GetSavvy()} * forge[Lasting::kForgeFactor] / 10);
    if (merit >= 1) forge[Lasting::kWeaponGrade] = std::min(merit / 5, kBestFirstGrade);
    forge[Lasting::kWeaponFirstRoll] = kRolled;
}

}  // namespace

void VeskMain::run() {
    sStaus = kBinding;
    Vesk::prepare();
    // Must come before `gamemain`, because `NewGame` returns at once while this bit is missing.
    sStaus = kInputStarted;
    Input::InitInput();
    gamemain();
}

void VeskMain::gamemain() {
    Vesk::LoadSave() ? start(0) : NewGame(start);
}

void VeskMain::NewGame(Continuation cont) {
    if (!(sStaus & kInputStarted)) return;
    Vesk::isCreating = true;
    Player* hero = Player::si();
    const auto takePortrait = [hero, cont = std::move(cont)](int portrait) {
        hero->sex = portrait >= NewVesk::kFirstHeroine ? 1 : 0;
        hero->show_image = hero->image_id = portrait;
        NewVesk::EnterName([hero, cont](int) { NewVesk::AllocPoint(hero, cont); });
    };
    NewVesk::ShowStory([takePortrait](int) { NewVesk::SelectChar(takePortrait); });
}

void VeskMain::Restart() {
    GameCenter::event("restart_once", "once");
    Vesk::isCreating = true;
    Player::si()->reset();
    task::temp_tasks_data[TempTask::kFindPeopleActive] = 0;
    task::temp_tasks_data[TempTask::kFindItemActive] = 0;
    service::community.logOut();
    Input::inputstatus = 0;
    NewGame([](int) {
        Vesk::sMap->reset();
        resetWorld(*Player::si());
        // Cleared before `WriteSave`, since a hero still marked as being created must not be
        // saved. The old save is erased only here, so leaving the game during the creation screens
        // keeps it.
        Vesk::isCreating = false;
        standAtStart();
        Vesk::CleanSave();
        Vesk::WriteSave();
    });
}

void VeskMain::SetWeapon(Player* player) {
    rollFirstGrade(*player);
    const int grade = player->lasting_tasks[Lasting::kWeaponGrade];
    // The grade packs two numbers: its last three digits pick the first name and the thousands
    // pick the last name. Grade 3012 gives prefix 12 and suffix 3, hence a value of 5 * 12 + 25 *
    // 3 = 135. A suffix of 0 means no last name, and the clamps keep both lookups inside their
    // tables.
    const int prefix = std::clamp(grade % 1000, 1, VeskData::GetWeaponFirstNameCount());
    const int suffix = std::clamp(grade / 1000, 0, VeskData::GetWeaponLastNameCount());
    player->weapon_desc =
        suffix == 0 ? VeskData::weapon_first_name[prefix - 1] : VeskData::weapon_last_name[suffix - 1];

    Items::item_names[ItemId::kSelfMadeWeapon] = player->weapon_name;
    ITEMATTRIB& row = Items::item_attribs[ItemId::kSelfMadeWeapon];
    row.kind = ItemKind::kWeapon;
    row.subtype = std::clamp<int>(player->lasting_tasks[Lasting::kWeaponType], 0, WeaponType::kWhip);
    row.value = 5 * prefix + 25 * suffix;
    giveIfMissing(*player, ItemId::kSelfMadeWeapon);
}
