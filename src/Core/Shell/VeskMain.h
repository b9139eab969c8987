#pragma once

#include "Core/Shell/Continuation.h"

class Player;

/// The game driver: loads or creates the hero and enters the world.
class VeskMain {
public:
    /// The bits of `sStaus`.
    static constexpr int kBinding = 1;
    static constexpr int kInputStarted = 16;
    static inline int sStaus = 0;

    /// Binds the singletons, starts input and calls `gamemain`.
    static void run();
    /// Enters the world with the saved hero, or with a new one once he is made.
    static void gamemain();
    /// Runs the new-character flow (story, portrait, name, points) and then `cont`.
    static void NewGame(Continuation cont);
    /// Replaces the hero by a new one. The old save stays until the new hero is complete.
    static void Restart();
    /// Rebuilds the self-made weapon from the hero's record and hands it to him if he lacks it.
    static void SetWeapon(Player* player);
};
