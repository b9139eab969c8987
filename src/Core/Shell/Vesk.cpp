/*
 * Starts the game and gives the rest of the core its timers, its key wait, its save entry points
 * and the crediting of time away. The constructor sets up the screen before `VeskMain::run`, which
 * calls `prepare` to bind the hero and the map that other code reads through static pointers. Both
 * crediting functions read the seconds stored by `AppBackgroudRunTime` without using them up, so
 * each covers the same span.
 */
#include "Core/Shell/Vesk.h"

#include "Core/Map/Map.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/VeskData.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/Input.h"
#include "Core/Shell/LREventListener.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Shell/Saturate.h"
#include "Core/Shell/VeskMain.h"
#include "Core/Shell/VeskTemp.h"

Vesk::Vesk(platform::ColorLayer* parent) {
    sRunStatus = RS_UNINITIALIZED;
    Video::VideoInit(parent);
    VeskMain::run();
}

void Vesk::prepare() {
    sMap = KTLR::Map::si();
    sPlayer = Player::si();
}

void Vesk::exit() {
    Input::Running = false;
}

int Vesk::VeskDelay(float secs, Continuation cb, int count) {
    const int id = cb ? RunLoop::GetReuseId() : -1;
    if (id < 0) return -1;
    auto tick = [id, callsLeft = count, cb = std::move(cb)](float seconds) mutable {
        if (seconds < 0) return;
        // The last call takes the timer out before `cb` runs, so `cb` finds the id free and may
        // start a new timer. A `count` of 0 leaves `callsLeft` at 0, where neither test applies,
        // and the timer runs on.
        if (callsLeft == 1) RunLoop::RemoveCallBack(id);
        if (callsLeft > 0) --callsLeft;
        cb(id);
    };
    return RunLoop::AddRunLoopCallBack(std::move(tick), id, secs, false);
}

bool Vesk::VeskDelayImmediateRun(int id) {
    return RunLoop::runCallBack(id);
}

int Vesk::VeskWaitAnyKey(Continuation cb, float step, int mask) {
    if (!cb) return -1;
    auto onKey = [cb = std::move(cb)](int key) {
        if (key < 0) return;
        // The responder leaves the stack before `cb` runs; otherwise a screen that `cb` opens
        // would be the one taken off.
        LREventListener::FocusPopEventResponder();
        cb(key);
    };
    LREventListener::PushEventResponderAndMask(std::move(onKey), mask, step);
    return 0;
}

int Vesk::VeskWaitKey(int /*unused*/, int /*unused*/) {
    return Input::inputstatus;
}

int Vesk::VeskWaitNewKey(int /*unused*/) {
    return std::exchange(Input::inputstatus, 0);
}

bool Vesk::LoadSave() {
    return Player::si()->load();
}

bool Vesk::WriteSave() {
    return DataSync::saveAllData();
}

void Vesk::CleanSave() {
    Player::Clean();
}

void Vesk::AppBackgroudRunTime(int secs) {
    backgroudRunTime = secs;
}

void Vesk::BackgroudTimeApplyToPlayerTimeFunc() {
    VeskTemp::isBgTimeAdding = true;
    // Whole ticks only: 17 seconds give three ticks, and the other two seconds are dropped. The
    // flag around the loop keeps `TimerFunc` from saving in the midst of it.
    for (int ticks = backgroudRunTime / VeskTemp::kTickSeconds; ticks > 0; --ticks) VeskTemp::TimerFunc();
    VeskTemp::isBgTimeAdding = false;
}

void Vesk::BackgroudTimeApplyToPlayerFPMPPract() {
    // Ten seconds at 160 milliseconds a step make 62.5, cut to 62 steps. The mode is read again
    // before each step, so practice that ends midway ends the loop as well.
    for (int steps = saturate(backgroudRunTime * 1000.0F / fPMPPractSpeed); steps > 0; --steps) {
        switch (sPlayer->auto_mode) {
            case AutoMode::kMeditation: sPlayer->Meditation(); break;
            case AutoMode::kThinking: sPlayer->Think(); break;
            case AutoMode::kPractice: sPlayer->PracticeSkill(practiceIndex); break;
            case AutoMode::kStudy: sPlayer->StudySkill(studyIndex, studyMaxLv); break;
            default: return;
        }
    }
}

std::string Vesk::GetPlayerName() {
    return sPlayer != nullptr ? sPlayer->player_name : "";
}

int Vesk::GetPlayerSex() {
    return sPlayer != nullptr ? sPlayer->sex : -1;
}

std::string Vesk::GetPlayerClass() {
    return VeskData::sectName(sPlayer != nullptr ? sPlayer->GetClassID() : SectId::kNone);
}

void Vesk::SetNewName(std::string name) {
    s_tmp_new_name = std::move(name);
    if (sRunStatus == RS_PAUSE) sRunStatus = RS_RUNNING;
}

std::string Vesk::WaitForNewName(int /*unused*/) {
    return s_tmp_new_name;
}
