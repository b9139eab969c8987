#pragma once

#include <string>

/// The detail views and the intensifying of equipment. Each screen ends with a refresh of those below.
class UIExt {
public:
    /// An item's quality, attributes and description.
    static void showItemView(int item, int enrichLevel, int maxEnrichLevel, int quality);
    /// A skill's school, difficulty, level and introduction.
    static void showSkillView(int skill, int level, int progress);
    /// The text that the skill view scrolls: the introduction and the special moves.
    static std::string skillIntroduction(int skill);

    /// The old tailor's list of what can be intensified or decomposed.
    static void show_item_operation();
    /// Offers to raise the enrich level of a bag slot by one, as often as the player likes.
    static void do_item_intensify(int slot, bool weapon);
    /// Offers to destroy an enriched item for part of what its last level cost.
    static void do_item_decompose(int slot, bool weapon);
    /// Refunds as much for an enriched item lost in a fight, and unmarks it. Shows nothing.
    static void do_battle_item_lost(int slot);
};
