#pragma once

#include <limits>
#include <string>

#include "Core/Shell/Continuation.h"
#include "Core/Shell/Keys.h"

class Player;
namespace KTLR {
class Map;
}
namespace platform {
class ColorLayer;
}

/// The values of `Vesk::fly_menu_type`: what the pad's fly key does.
namespace FlyKey {
constexpr int kFly = 0;
constexpr int kAutoAttackOffered = 1;
constexpr int kAutoAttackRunning = 2;
constexpr int kDisabled = 3;
}  // namespace FlyKey

/// The game core: the state that every subsystem reads, the two general waits and the save's entry points.
class Vesk {
public:
    static constexpr int ZPN_ORG_WIDTH = 160;
    static constexpr int ZPN_ORG_HEIGHT = 80;
    enum RunStatus { RS_UNINITIALIZED, RS_RUNNING, RS_PAUSE, RS_STOP };
    // Milliseconds.
    static constexpr int FRAME_TIME = 16;
    static constexpr int DELAY_WAITKEY = 50;
    static constexpr int DELAY_1S = 1000;
    static constexpr int DELAY_TICK = 10;

    static inline Player* sPlayer = nullptr;
    static inline KTLR::Map* sMap = nullptr;
    static inline int sRunStatus = RS_UNINITIALIZED;
    /// The world has been entered and the game is in the foreground.
    static inline bool PLAYING = false;
    /// The new-character flow is running; the hero is half made and must not be saved.
    static inline bool isCreating = false;
    /// Seconds between battle turns.
    static inline float BatSepTime = 0.6f;
    /// The last frame's time in seconds.
    static inline float WFT = 1.0f / 60;
    static inline int fly_menu_type = FlyKey::kFly;
    /// The id of the map's key responder; 0 until the world is entered.
    static inline int mainLRLisionId = 0;
    /// When the game was last saved or left.
    static inline int intoBackgroudTime = std::numeric_limits<int>::max();
    /// Seconds of time away waiting to be credited.
    static inline int backgroudRunTime = 0;
    /// Seconds of ticks counted towards the automatic save.
    static inline int longNoSaveToFileTime = 0;
    /// Milliseconds of time away for one step of auto practice.
    static inline int fPMPPractSpeed = 160;
    /// The skill slot of auto practice, and the slot and level limit of auto study.
    static inline int practiceIndex = -1;
    static inline int studyIndex = -1;
    static inline int studyMaxLv = -1;
    static inline std::string s_tmp_new_name;

    /// Builds the emulated screen on `parent` and starts the game.
    explicit Vesk(platform::ColorLayer* parent);

    /// Binds `sMap` and `sPlayer`.
    static void prepare();
    /// Turns key handling off.
    static void exit();

    /// Calls `cb` with the timer's id every `secs` seconds, `count` times (0: until `RunLoop::RemoveCallBack`).
    /// Returns the id, which is free again by the last call; -1 for an empty `cb`.
    static int VeskDelay(float secs, Continuation cb, int count = 1);
    /// Makes the next call of a pending `VeskDelay` now; false when there is none.
    static bool VeskDelayImmediateRun(int id);
    /// Waits for one key of `mask`, leaves the stack, and calls `cb` with the key. Returns 0; -1 for an empty `cb`.
    static int VeskWaitAnyKey(Continuation cb, float step = 0, int mask = Key::kAny);
    /// The key bits sent last.
    static int VeskWaitKey(int = 0, int = 0);
    /// The key bits sent last, which are then forgotten.
    static int VeskWaitNewKey(int = 0);

    /// Loads the current save into the hero; false when there is none.
    static bool LoadSave();
    /// Saves everything; false when the save was refused or did not reach the disk.
    static bool WriteSave();
    /// Erases the current save.
    static void CleanSave();

    /// Sets the seconds of time away that the next two operations credit.
    static void AppBackgroudRunTime(int secs);
    /// Runs the game tick once for every five credited seconds.
    static void BackgroudTimeApplyToPlayerTimeFunc();
    /// Repeats the hero's auto practice over the credited time.
    static void BackgroudTimeApplyToPlayerFPMPPract();

    /// The hero's name, sex and sect name; empty, -1 and the commoner's while there is no hero.
    static std::string GetPlayerName();
    static int GetPlayerSex();
    static std::string GetPlayerClass();
    /// Hands in a name for `WaitForNewName` and resumes a paused game.
    static void SetNewName(std::string name);
    static std::string WaitForNewName(int = 0);
    /// Play time is counted by the game tick; this leaves it alone.
    static void UpdatePlayTime(long /*time*/, int /*kind*/) {}
};
