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
