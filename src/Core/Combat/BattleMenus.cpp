// The menus of the hero's turn: the six commands, the special moves and the uses of force.
#include <algorithm>

#include "Core/Combat/Battle.h"
#include "Core/Combat/FightPoints.h"
#include "Core/Combat/Magic.h"
#include "Core/Combat/UiBattle.h"
#include "Core/Menus/InventoryMenus.h"
#include "Core/Menus/MenuWords.h"
#include "Core/Menus/TrainingMenus.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Res.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/ListCursor.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Platform/Strings.h"

namespace {

// The values are the positions held in uibattle::menu_id, so their order decides which command a
// position runs. CommandMenu::run treats a value it does not list as fleeing.
enum Command : int { kAttack, kSpecialMove, kForce, kItem, kSkills, kFlee };

constexpr float kRepeatSeconds = 1;
// The cursor and the drawing share this number; if they differed, the cursor could leave the box.
constexpr int kMoveRows = 3;

/// Shows a text with the keys off. When auto attack has closed the menus meanwhile, they stay off.
void notice(const std::string& text, const Continuation& next, float seconds = UI::kNoticeSeconds) {
    LREventListener::setEnable(false);
    uibattle::showingNotice = true;
    // The menu's id is remembered when the notice starts. onClosed sets it to -1, so a notice that
    // outlives its menu clears its flag but neither turns the keys on nor calls next.
    const auto resume = [next, menu = uibattle::mainEventResponderId](int) {
        uibattle::showingNotice = false;
        if (uibattle::mainEventResponderId != menu) return;
        LREventListener::setEnable(true);
        next(0);
    };
    UI::DrawStringFromY(text, resume, seconds);
}

void redraw(int /*unused*/) {
    uibattle::DrawMain();
}

/// Closes the command menu and lets the fight go on.
void handOver(Battle& battle) {
    // Pops whichever responder is on top, so a submenu has to close itself first. The keys then
    // stay off until uibattle::Main opens the next command menu.
    LREventListener::PopEventResponder();
    LREventListener::setEnable(false);
    battle.endTurn();
}

// For turns whose lines were added by hand or by a special move. A plain attack goes straight to
// handOver.
void commitAndHandOver(Battle& battle) {
    battle.onceGetBattleLog();
    handOver(battle);
}

void attack(Battle& battle) {
    // A stunned hero spends the turn on the message alone; no blow is struck.
    if (const BuffUnit* stun = battle.triggeredBuff(Battle::kHero, BfType::kStunned)) {
        battle.b(LineKind::kSpecialMove, stun->lineOr(MoveLine::kStunned));
        return commitAndHandOver(battle);
    }
    battle.initStepHp();
    battle.PhyAttack();
    handOver(battle);
}

void chooseSpecialMove(Battle& battle) {
    battle.initStepHp();
    // The menu answers 0 when it was cancelled, refused a move or had none to list, and the hero
    // keeps his turn. The battle is looked up again because the answer comes after this call has
    // returned.
    uibattle::MagicMenu([](int used) {
        if (used == 0) return uibattle::DrawMain();
        commitAndHandOver(*Battle::sBattle);
    });
}

/// Makes room for the item or the skill screen, and answers the continuation by which the battle follows its changes.
Continuation giveWayTo(void (Battle::*follow)()) {
    Video::VideoClear();
    // The follow-up runs first so that the battle takes in the change before anything is drawn. It
    // does nothing if the battle has gone.
    return [follow](int) {
        if (!Battle::sBattle) return;
        (*Battle::sBattle.*follow)();
        Battle::sBattle->initStepHp();
        // The command menu is drawn only when it has the keys again. While another screen still
        // holds them, the picture is just cleared for it.
        if (LREventListener::curEventResponderId() == uibattle::mainEventResponderId) return uibattle::DrawMain();
        Video::VideoClear();
    };
}

void changeSkills(const Battle& battle) {
    // Neither the refusal nor the skill screen ends the turn here.
    if (!battle.mayChangeSkills) return notice("现在无法调整招式", redraw, 1);
    UI::PlayerSkill(giveWayTo(&Battle::refreshPassivitySkill));
}

// A stun is tested first and the community's rule second, so a sure escape overcomes neither; it
// only replaces the roll of CalcAct. Success or failure, the turn is spent.
void flee(Battle& battle) {
    if (battle.triggeredBuff(Battle::kHero, BfType::kStunned)) {
        battle.b(LineKind::kHitResult, StatusLine::kCannotMove);
    } else if (points::fights::community.mayFlee() &&
               (battle.triggeredBuff(Battle::kHero, BfType::kSureEscape) || battle.CalcAct())) {
        // BattleEnd reads this flag and treats the fight as undecided: no loot, no death, and
        // kOver as the result.
        battle.escaped = true;
    } else {
        battle.b(LineKind::kHitResult, StatusLine::kCaughtFleeing);
    }
    commitAndHandOver(battle);
}

struct CommandMenu {
    static void onKey(int key) {
        // This copy keeps the battle alive while the command runs, even if the command ends the
        // fight and clears sBattle.
        const std::shared_ptr<Battle> battle = Battle::sBattle;
        if (!battle) {
            // With no battle left, the first key other than a refresh closes the menu; a refresh
            // is ignored.
            if (key != Key::kRefresh) LREventListener::PopEventResponder();
            return;
        }
        int& chosen = uibattle::menu_id;
        if (key == Key::kConfirm) return run(*battle, chosen);
        // Adding kCommands first keeps the remainder from going negative: left from 0 lands on
        // kCommands - 1, and right from there returns to 0.
        if (key == Key::kLeft) chosen = (chosen + uibattle::kCommands - 1) % uibattle::kCommands;
        if (key == Key::kRight) chosen = (chosen + 1) % uibattle::kCommands;
        // Cancel does not close this menu; it only moves the choice back to the attack.
        if (key == Key::kCancel) chosen = kAttack;
        uibattle::DrawMain();
    }

    // Attacking and fleeing pass the turn on directly, and a special move does so once it is
    // chosen. The other three open screens, or a notice, and come back to this menu.
    static void run(Battle& battle, int command) {
        switch (command) {
            case kAttack: return attack(battle);
            case kSpecialMove: return chooseSpecialMove(battle);
            case kForce: return uibattle::UseFPMenu();
            case kItem: return UI::PlayerItem(giveWayTo(&Battle::updateEquipSolt));
            case kSkills: return changeSkills(battle);
            default: return flee(battle);
        }
    }

    // The -1 matches no open menu, which is how pending notices and returning screens learn that
    // this one has closed.
    static void onClosed() {
        uibattle::curShowMainMenu = false;
        uibattle::mainEventResponderId = -1;
    }
};

// Calls done with 1 when a move was accepted and with 0 on a cancel or a refusal;
// chooseSpecialMove ends the turn only on the 1.
struct MoveMenu {
    ListCursor cursor;
    Continuation done;

    void onKey(int key) {
        if (key == Key::kCancel || !Battle::sBattle) return UI::CloseScreen(done, 0);
        if (key == Key::kConfirm) return use(Battle::sBattle->fighters[Battle::kHero]);
        cursor.move(key);
        uibattle::DrawMagicMenu(Battle::kHero, cursor.count, cursor.top, cursor.row);
    }

    void use(Fighter& hero) const {
        const int move = hero.usableMoves[cursor.index()];
        const std::string refusal = Magic::UseMagic(move);
        // This menu must be gone before done runs, because handOver pops the top responder and
        // means the command menu. On a refusal the command menu is drawn again under the notice.
        LREventListener::PopEventResponder();
        if (!refusal.empty()) {
            uibattle::DrawMain();
            return notice(refusal, done);
        }
        // Set before done, which ends the turn and lets the fight go on with this move.
        hero.chosenMove = move;
        done(1);
    }
};

struct ForceMenu {
    // The last value is the number of rows, which sizes both the cursor and the frame.
    enum Row : int { kBoost, kBreathe, kRows };
    ListCursor cursor{.count = kRows, .rows = kRows};

    void onKey(int key) {
        if (key == Key::kCancel || !Battle::sBattle) return UI::CloseScreen(redraw);
        if (key != Key::kConfirm) {
            cursor.move(key);
            return uibattle::DrawFPMenu(cursor.row);
        }
        // The keys stay on while a breath is told, so the menu may have moved or closed by the end of it.
        const auto comeBack = [menu = LREventListener::curEventResponderId()](int) {
            if (LREventListener::curEventResponderId() == menu) UI::Refresh();
        };
        // The boost and the breath both return to this menu, so the hero can use either again
        // without handing over his turn here.
        if (cursor.row == kBoost) return uibattle::DrawPlusFp(comeBack);
        // The breath is taken before the redraw, so the picture behind its text shows the new
        // figures.
        const std::string text = Battle::sBattle->Breath();
        uibattle::DrawMain();
        UI::DrawStringFromY(text, comeBack, Vesk::BatSepTime);
    }
};

// Averages the selected force level with half the basic level: 120 selected and 100 basic give
// (120 + 50) / 2 = 85. No basic force means no boost at all, and 999 is the ceiling.
int boostLimit(const Player& hero) {
    const int base = hero.GetSkillLevel(SkillId::kBasicForce);
    return base == 0 ? 0 : std::clamp((hero.get_select_skill_level(Selected::kForce) + base / 2) / 2, 0, 999);
}

}  // namespace

// Opens the hero's turn. The id kept here is what notice and giveWayTo compare against later, so a
// submenu must not overwrite it.
void uibattle::Main() {
    curShowMainMenu = true;
    Vesk::fly_menu_type = FlyKey::kAutoAttackOffered;
    LREventListener::setEnable(true);
    mainEventResponderId = OpenScreen(CommandMenu{}, Key::kAny, kRepeatSeconds);
}

// Needs a current battle. With no usable move it answers 0 at once and opens nothing, so the
// cursor never indexes an empty list.
void uibattle::MagicMenu(const std::function<void(int)>& done) {
    Magic::Effect(Battle::kHero);
    const int count = Battle::sBattle->CountMagicEffect(Battle::kHero);
    if (count == 0) return done(0);
    OpenScreen(MoveMenu{{.count = count, .rows = kMoveRows}, done}, Key::kConfirmOrCancel | Key::kUp | Key::kDown,
               kRepeatSeconds);
}

// Draws a window of at most three moves, and the box shrinks with a shorter list. With count 8 and
// first 2 it shows entries 2, 3 and 4; first plus the rows shown must stay within usableMoves, as
// nothing here checks it.
void uibattle::DrawMagicMenu(int side, int count, int first, int cursorRow) {
    constexpr int kLeft = 36;
    constexpr int kTop = 36;
    constexpr int kWidth = 72;
    constexpr int kPitch = Video::SMALL_LINE_H;
    const std::vector<int>& moves = Battle::sBattle->fighters[side].usableMoves;
    const int rows = std::min(count, kMoveRows);
    const int bottom = kTop + rows * kPitch + 1;
    // The box cuts through the command squares or their caption.
    Video::VideoClearRect(kLeft, bottom, kWidth, Video::kHeight - bottom);
    UI::DrawFrame(kLeft, kTop, kWidth, bottom - kTop);
    // Half the difference between the row's pitch and the cursor's size centres the cursor in its
    // square.
    UI::DrawCursor(kLeft + (kPitch - UI::CURSOR_W) / 2, kTop + 1 + cursorRow * kPitch + (kPitch - UI::CURSOR_H) / 2);
    for (int row = 0; row < rows; ++row) {
        Video::DrawText(Magic::MAGIC_NAME[moves[first + row]], kLeft + kPitch, kTop + 1 + row * kPitch, 10);
    }
}

void uibattle::UseFPMenu() {
    OpenScreen(ForceMenu{}, Key::kAny, kRepeatSeconds);
}

// The whole battle is redrawn beneath the box each time, so moving the cursor leaves no trace of
// its old place.
void uibattle::DrawFPMenu(int row) {
    constexpr int kLeft = 58;
    constexpr int kTop = 48;
    constexpr int kPitch = Video::SMALL_LINE_H + 1;
    DrawMain();
    // The command's caption begins a little to the left of the box.
    Video::VideoClearRect(kLeft - 3, kTop + 5, 3, Video::kHeight - kTop - 5);
    UI::DrawFrame(kLeft, kTop, 4 * kPitch, ForceMenu::kRows * kPitch);
    UI::DrawCursor(kLeft + (kPitch - UI::CURSOR_W) / 2, kTop + row * kPitch + (kPitch - UI::CURSOR_H) / 2);
    // The map's force menu has meditation before these two.
    for (int entry = 0; entry < ForceMenu::kRows; ++entry) {
        Video::DrawText(UI::fp_menu_words[1 + entry], kLeft + 11, kTop + 1 + entry * kPitch, 10);
    }
}

void uibattle::DrawPlusFp(const std::function<void(int)>& done) {
    const std::shared_ptr<Battle> battle = Battle::sBattle;
    // Without a selected force skill there is nothing to boost, so the hero gets a message and
    // done follows it.
    if (battle->get_select_skillId(Battle::kHero, Bat::kForceSlot) == Bat::kNoSkill) {
        return notice(Res::message(Message::kNoForceSkill), done);
    }
    const int limit = boostLimit(*Player::si());
    // The chosen boost is stored at once, through a captured pointer that keeps this battle alive
    // while the chooser is open. Reaching the limit adds a notice before done, also when the limit
    // is 0.
    UI::_fp_mp_plush_menu(limit, battle->fighters[Battle::kHero][Bat::kForceBoost], 63, 43, [=](int boost) {
        battle->fighters[Battle::kHero][Bat::kForceBoost] = boost;
        if (boost != limit) return done(0);
        notice(platform::format(Res::message(Message::kForceBoostLimit), limit), done);
    });
}
