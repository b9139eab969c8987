#pragma once

#include <string>

#include "Core/Shell/Continuation.h"

/// Meditation, healing, practice and study: the screens on which time makes the hero stronger.
namespace UI {

/// How long a closing message stays, in seconds.
constexpr float kNoticeSeconds = 0.66F;
/// Draws a message of one or two lines in a box at the foot of the screen.
void DrawNotice(const std::string& text);
/// Shows such a message with the keys off, then switches them on and calls `next` with 0.
void ShowNotice(const std::string& text, Continuation next, float seconds = kNoticeSeconds);

// Force and mana. `done` receives 0 when the action is over.

/// Repaint the map and open the force menu or the mana menu.
void FPMenu();
void MPMenu();
/// Run an entry of those menus, which stay open.
int FPCallback(int index, const Continuation& done);
int MPCallback(int index, const Continuation& done);
/// Meditates or contemplates until cancel or a limit, and tells which limit it was.
void RecoverFP(const Continuation& done);
void RecoverMP(const Continuation& done);
/// The loop of both; `done` receives the `MeditationResult` that ended it, 0 after a cancel.
void _recover_fp_mp(bool force, const Continuation& done);
/// Let the player set the force or mana that goes into each blow.
void FPPlusMenu(const Continuation& done);
void MPPlusMenu(const Continuation& done);
/// The number box of a boost; `done` receives the value chosen, or `value` after a cancel.
void _fp_mp_plush_menu(int maximum, int value, int x, int y, const Continuation& done);
/// Heals wounds cycle after cycle, until they are gone, the force is spent or the player cancels.
void HealWounds(const Continuation& done);

// Practice and study.

/// Confirm keys still to be pressed during study before a new level stops asking whether to go on.
inline int m_auto_confirm = 0;

/// The list of skills to practise. When it closes, `done` receives 1, or the map is repainted.
void PractMenu(const Continuation& done = {});
/// Practises row `first + cursor` of that list level after level, then draws the list again.
void RecDrawPractice(int count, int first, int cursor);
/// One run of practice and its message; `done` receives 0 to go on, 3 to stop, 1 after a cancel.
void DrawPractice(int slot, const Continuation& done);
/// The progress bar of practice, or of study up to `maxLevel`. `done` receives the `PracticeResult`
/// or `StudyResult` that ended it, 0 after a cancel.
void _draw_study_practice(int slot, bool practice, int maxLevel, const Continuation& done);

}  // namespace UI
