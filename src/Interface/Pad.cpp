/*
 * Keeps the pad's keys in one table and works out where they stand in the layout of the moment.
 * The index of a row in `kBindings` gives the label, the shortcut and the codes, and also the
 * place: its remainder by five is the column, its quotient the row. `placeOf` computes the grid
 * anew at each call, so no stored places go stale when the layout changes.
 */
#include "Interface/Pad.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Core/Screen/Video.h"
#include "Core/Shell/Keys.h"
#include "Interface/UIDefine.h"

using platform::KeyCode;

namespace {

constexpr int kColumns = 5;

struct Binding {
    const char* label;
    const char* shortcut;
    KeyCode code;
    std::optional<KeyCode> otherCode;
};

/// By `PadKey`.
constexpr std::array<Binding, PadKey::kCount> kBindings{{
    {"设置", "F1", KeyCode::F1},
    {"左左", "Q", KeyCode::Q},
    {"上", "W", KeyCode::W, KeyCode::Up},
    {"右右", "E", KeyCode::E},
    {"取消", "Esc", KeyCode::Escape},
    {"轻功", "F", KeyCode::F},
    {"左", "A", KeyCode::A, KeyCode::Left},
    {"下", "S", KeyCode::S, KeyCode::Down},
    {"右", "D", KeyCode::D, KeyCode::Right},
    {"确认", "Enter", KeyCode::Enter, KeyCode::Space},
}};

/// The size of a key and the middles of the columns and rows.
struct Grid {
    platform::Size key;
    std::array<float, kColumns> columns;
    std::array<float, 2> rows;
};

Grid portraitGrid(const Dz& layout) {
    const float width = layout.designSize.width;
    const float gap = 20 * layout.unit();
    // Two gaps lie at the edges and one on each side of the middle three keys, which touch. A
    // width of 640 with gaps of 20 gives keys 112 wide, with middles at 76, 208, 320, 432 and 564.
    const float across = (width - 4 * gap) / kColumns;
    const float high = layout.keyHeight > 0 ? layout.keyHeight : std::trunc(across * 0.89F);
    return {{across, high},
            {gap + across / 2, width / 2 - across, width / 2, width / 2 + across, width - gap - across / 2},
            {Video::gameFrame.y - high, Video::gameFrame.y - 2 * high}};
}

/// The arrows stand at the left, the other four keys at the right.
Grid landscapeGrid(const Dz& layout) {
    const float gap = 20 * layout.unit();
    // A window 640 high gives 96 - 6 = 90; from about 1107 on, the cap of 160 holds.
    const float high = std::min(layout.designSize.height * 0.15F - 6, 160.0F);
    const float across = 1.55F * high;
    const float left = gap + layout.sideInset + across / 2;
    const float right = layout.designSize.width - left;
    return {{across, high},
            {right - gap - across, left, left + across, left + 2 * across, right},
            {layout.sideInset + 1.5F * high, layout.sideInset + 0.5F * high}};
}

}  // namespace

const char* pad::labelOf(int key) {
    return kBindings.at(key).label;
}

const char* pad::shortcutOf(int key) {
    return kBindings.at(key).shortcut;
}

// The grid holds middles, so half a key is taken off for the corner. Key 7 stands in column 2 of
// row 1, the lower one.
platform::Rect pad::placeOf(int key) {
    const Dz& layout = *Dz::si();
    const Grid grid = layout.isLandscape ? landscapeGrid(layout) : portraitGrid(layout);
    return {grid.columns.at(key % kColumns) - grid.key.width / 2, grid.rows.at(key / kColumns) - grid.key.height / 2,
            grid.key.width, grid.key.height};
}

std::optional<int> pad::keyPressedBy(KeyCode code) {
    // An empty `otherCode` equals no code, so keys with a single binding need no check of their
    // own.
    for (int key = 0; key < PadKey::kCount; ++key)
        if (kBindings[key].code == code || kBindings[key].otherCode == code) return key;
    return std::nullopt;
}
