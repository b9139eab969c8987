/*
 * Runs the screen that lists the hero's skills by category, either to open a skill's menu or to
 * choose a skill to forget. Keys move the category column until confirm leads into the grid, and
 * cancel leads back out. A key that neither closes the screen nor picks a skill ends in a new
 * count of the category and a full redraw. Picked skills are found through the scratch array
 * `VeskTemp::temp_array_ta_2`, so a grid index is good only while that array still holds the list
 * on the screen.
 */
#include "Core/Combat/Battle.h"
#include "Core/Menus/CellGrid.h"
#include "Core/Menus/InventoryMenus.h"
#include "Core/Menus/MainMenu.h"
#include "Core/Menus/UIExt.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Shell/Vesk.h"
#include "Core/Shell/VeskTemp.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Core/Toolkit/UIUtils.h"
#include "Platform/Strings.h"

namespace {

constexpr int kCategories = 7;

// The entry's `id` is a position in the hero's `skills`; the skill's own id is in the slot that
// comes back.
const SkillSlot& listedSkill(int index) {
    return Player::si()->skills.at(VeskTemp::temp_array_ta_2.at(index).id);
}

void askToForget(int skill, const Continuation& done) {
    auto answered = [skill, done](int key) {
        const bool forget = (key & Key::kConfirm) != 0;
        // The skill goes before `done` runs, so whatever `done` draws or counts is already without
        // it. `done` receives 1 if it was forgotten and 0 if the player declined.
        if (forget) Player::si()->DeleteSkill(skill, true);
        UI::Continue(done, forget ? 1 : 0);
    };
    UI::DialogBxExt("确定遗忘此技能吗?", BoxKind::kConfirm, false, UI::TITLE_X, 2 * Video::SMALL_FONT_SIZE, answered,
                    Key::kConfirmOrCancel, true);
}

void tellStruckOut(int /*timer*/) {
    UI::DrawTip("该技能被判官一笔勾销，本次战斗无法装备。", [](int) {
        UI::RepaintMainMenu(MainEntry::kSkills);
        UI::Refresh();
    });
}

void toggleSelection(int skill, int category) {
    // Knowledge is not something to select, nor are the skills with ids up to `kLiteracy`.
    if (category == Selected::kKnowledge || skill <= SkillId::kLiteracy) return;
    Player& hero = *Player::si();
    Battle* const battle = Battle::sBattle.get();
    if (hero.is_selected_skill(skill, category)) {
        hero.UnselectSkill(skill, category);
    } else if (battle != nullptr && battle->fighters[Battle::kHero].removedSkill == skill) {
        // The tip waits until the screens under it have redrawn.
        return UI::PauseKeys(0.1F, tellStruckOut);
    } else {
        hero.SelectSkill(skill, category);
    }
    // A fight under way has to take over the new selection, or it would go on with the one before.
    if (battle != nullptr) battle->CopyPlayerSelectSkills();
}

struct SkillScreen {
    void onKey(int key) {
        if (key & Key::kCancel) {
            if (!gridFocused) return UI::CloseScreen(behind);
            gridFocused = false;
        } else if (key & Key::kConfirm) {
            if (gridFocused) return choose();
            // An empty category cannot be entered, so `choose` has an entry to work on when it
            // runs.
            gridFocused = grid.count > 0;
            grid.rewind();
        } else if (key & Key::kRefresh) {
            // The screens below are redrawn before this one goes on top. Not while forgetting:
            // there `behind` waits for the answer of `askToForget`, and a 0 would tell it that the
            // player had declined.
            if (!forgetting) UI::Continue(behind, 0);
        } else if (gridFocused) {
            grid.move(key);
        } else if (category.move(key)) {
            grid.rewind();
        }
        // The result carries more than the count, which is its remainder by `kFirstSkillFactor`.
        // Counting again after each key also covers a list that changed under an open menu.
        grid.resize(Player::si()->CopySkillData(-1, category.index()) % Player::kFirstSkillFactor);
        draw();
    }

    void choose() const {
        if (!forgetting) return UI::SkillMenu(category.index(), grid.index());
        LREventListener::PopEventResponder();
        askToForget(listedSkill(grid.index()).id, behind);
    }

    void draw() const {
        const Player& hero = *Player::si();
        UI::DrawList(UI::skill_menu_words, category, grid, gridFocused, DLT_SKILL);
        Video::DrawText(platform::format("技能数量：%d/%d", hero.studiedSkillsCount(), hero.enableSkillsCount()),
                        UI::kListFooterX, UI::kListFooterY, 6);
        // Beside the footer: at the top left the list's box, which covers the screen's top, would hide it.
        if (forgetting) Video::DrawText("选择遗忘的技能", Video::kWidth - 3, UI::kListFooterY + 1, 9, Align::kRight);
    }

    // `PlayerSkill` sets the first two members by position, so they must stay in front and in this
    // order.
    Continuation behind;
    bool forgetting;
    ListCursor category{kCategories, UI::kCategoryRows};
    GridCursor grid;
    bool gridFocused = false;
};

}  // namespace

void UI::PlayerSkill(Continuation behind, SkillScreenMode mode) {
    OpenScreen(SkillScreen{std::move(behind), mode == SkillScreenMode::kForget}, kGridKeys, 1);
}

void UI::SkillMenu(int category, int index) {
    constexpr int kViewRow = 1;
    // The slot is copied when the menu opens, so the answer does not depend on what the scratch
    // array holds by then.
    auto answered = [category, skill = listedSkill(index)](int key, int row) {
        if (key & Key::kConfirm) {
            if (row == kViewRow) return UIExt::showSkillView(skill.id, skill.level, skill.progress);
            toggleSelection(skill.id, category);
        }
        // Reached after a cancel and after a selection; the skill view returns above and takes
        // over the screen instead.
        Refresh();
    };
    UIUtils::ShowCVMenu(Indicator::kBox, 12, {"使用", "查看"}, 2, 96, UIUtils::kCentred, 36, answered);
}
