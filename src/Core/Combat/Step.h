#pragma once

#include <array>
#include <string>
#include <vector>

#include "Content/MoveLines.h"
#include "Core/Combat/FighterValues.h"

/// Where a line of narration comes from.
namespace LineKind {
enum : int {
    kNone = -1,
    kAttack = 0,       ///< An attack-move text.
    kSpecialMove = 1,  ///< A special-move text; `MoveLine` names them.
    kHitResult = 2,    ///< A hit text in the low byte, and the target's condition above it.
    kFixed = 3,        ///< One of `uibattle::desc_words`.
    kStatus = 4,       ///< A hit text alone.
};
}  // namespace LineKind

/// The hit texts that tell of the actor alone.
namespace StatusLine {
constexpr int kCannotMove = 35;
constexpr int kCaughtFleeing = 36;
}  // namespace StatusLine

/// The attack-move text of a plain miss.
constexpr int kSidestepLine = 247;
/// A `LineKind::kHitResult` row is the hit text plus the condition text times this.
constexpr int kConditionFactor = 256;

/// A run of consecutive rows of narration.
struct LineRun {
    int kind = LineKind::kNone;
    int row = -1;
    int count = -1;
};

/// What an action has recorded and not yet committed: its changes to the fighters and the lines that tell it.
struct StepFrame {
    static constexpr int kMaxChanges = 74;
    /// The answer for a value that the frame does not change.
    static constexpr int kNoChange = -999999999;

    struct Change {
        int side;
        BatDataType type;
        int value;
    };

    int find(int side, BatDataType type) const;
    /// Replaces an earlier change of the same value; a new one is dropped when the frame is full.
    void record(int side, BatDataType type, int value);

    std::vector<Change> changes;
    int actingSide = -1;
    int bodyPart = -1;
    int move = -1;
    LineRun opening, second, result;
};

/// One commit as the battle screen plays it back.
struct _StepUnit {
    enum class Hit { kUnset, kMissed, kLanded, kCritical };
    struct Health {
        int hp = 0;
        int limit = 0;
    };

    bool landed() const { return hit == Hit::kLanded || hit == Hit::kCritical; }

    int step = -1;
    int target = 1;                  ///< The side shown as struck.
    std::array<Health, 2> health{};  ///< By side, once the unit has happened.
    int damage = 0;                  ///< The number that rises over the target.
    Hit hit = Hit::kUnset;
    int hitLine = -1;  ///< The line with which the hit is shown.
    std::vector<std::string> lines;
};
