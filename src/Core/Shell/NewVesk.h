#pragma once

#include <array>

#include "Core/Shell/Continuation.h"

class Player;

/// The four screens on which a hero is made. Each leaves the stack before it calls its continuation.
class NewVesk {
public:
    static constexpr int kPortraitCount = 4;
    static constexpr int kFirstHeroine = 2;
    static constexpr const char* Title = "*雁岭奇谈*";
    static constexpr std::array Attrib_names{"膂力", "敏捷", "悟性", "根骨"};
    /// What each attribute governs and which masters ask for it, shown beside the one chosen while the points are
    /// shared, since they are never shared again.
    static constexpr float kNotesLeft = 92, kNotesTop = 8, kNotesSize = 7, kNotesWidth = 61, kNotesBottom = 75;
    static constexpr std::array Attrib_notes{
        "管出手轻重。红莲教主要膂力三十，尹贺谷掌门和仲阳要二十二。",
        "管身法。雪山剑派要敏捷二十二。",
        "管学东西快慢。茅山派要二十八，兽王派要低于十九，太极门掌门要二十八。",
        "管气血恢复和打坐快慢。五毒教要根骨三十八：这里最多分到三十，余下靠基本内功补。",
    };
    static const std::array<const char*, 32> PROLOGUE;

    /// Scrolls the prologue until it ends or is skipped.
    static void ShowStory(Continuation cont);
    /// `cont` receives the portrait chosen.
    static void SelectChar(Continuation cont);
    /// Names the hero.
    static void EnterName(Continuation cont);
    /// Shares eighty points among the hero's four attributes.
    static void AllocPoint(Player* hero, Continuation cont);

    static void DrawChar(int selected);
    static void DrawAlloc(const std::array<int, 4>& attributes, int unplaced, int row);
};
