// Shows the step log a line at a time, at the battle pace.
#include <algorithm>
#include <utility>

#include "Core/Combat/Battle.h"
#include "Core/Combat/UiBattle.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/UI.h"

namespace {

// Plays the step log back on a timer: each tick shows one line and moves the playback position on,
// and when nothing is left the timer is removed and the stored continuation runs. A hit is drawn
// only with the line that tells it, and a fall ends the playback early.
void show(const _StepUnit& unit, bool withHit, const std::string& line) {
    uibattle::DrawMain(withHit ? unit.target : -1, withHit && unit.hit == _StepUnit::Hit::kCritical);
    UI::DrawStringFromY(line, {}, 0);
}

bool someoneFell(const _StepUnit& unit) {
    return std::ranges::any_of(unit.health, [](const auto& health) { return health.hp < 1 || health.limit < 1; });
}

}  // namespace

void Battle::play(const Next& next) {
    m_afterPlayback = next;
    // The timer holds only a weak pointer, so it does not keep the battle alive and does nothing
    // once the battle is gone.
    const auto tick = [battle = weak_from_this()](float seconds) {
        if (const auto self = battle.lock(); self && seconds >= 0) self->playTick();
    };
    RunLoop::AddRunLoopCallBack(tick, ClockId::kBattle, Vesk::BatSepTime, false);
    // Shows the first line at once instead of after one interval.
    playTick();
}

void Battle::playTick() {
    if (showNextLine()) return;
    RunLoop::RemoveCallBack(ClockId::kBattle);
    // The member is emptied before the call, so a continuation that starts another playback keeps
    // its new one.
    std::exchange(m_afterPlayback, {})(this);
}

/// False when the step has been told and nothing is left to dwell on.
bool Battle::showNextLine() {
    const int units = static_cast<int>(stepLog.size());
    if (playback.unit >= units) return false;

    const _StepUnit& unit = stepLog[playback.unit];
    if (unit.lines.empty()) {
        // A unit without text still shows its damage, and false is returned if it was the last.
        if (unit.damage >= 1) show(unit, true, "");
        return ++playback.unit < units;
    }

    const int line = playback.line;
    const std::string& text = unit.lines[line];
    show(unit, !text.empty() && line == unit.hitLine && unit.landed(), text);
    if (!text.empty() && line + 1 < std::ssize(unit.lines)) {
        ++playback.line;
    } else {
        // A fall jumps past the last unit once the hit line has been shown; an empty line also
        // ends its unit.
        playback = {.unit = line >= unit.hitLine && someoneFell(unit) ? units : playback.unit + 1, .line = 0};
    }
    return true;
}
