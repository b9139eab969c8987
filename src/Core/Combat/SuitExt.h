#pragma once

#include <array>
#include <string>

/// A bonus that an equipment set may grant.
enum class SuitAttriType : int {
    kHp,
    kForce,
    kMana,
    kHit,
    kDodge,
    kDefence,
    kParry,
    kArmourBreak,
    kCritChance,
    kLifeSteal,
    kAntiCrit,
    kAntiStun,
    kAttack,
    kStrength,
    kAgility,
    kSavvy,
    kAptitude,
    kHpRegen,
    kForceRegen,
    kManaRegen,
    kHpAndForceRegen,
    kForceBoost,
    kManaBoost,
    kExtraDamage = 502,  ///< A share of a base amount, for the moves, skills or poison that the set favours.
    kHitCeiling = 504,
};

/// The twelve equipment sets, one for each sect, and the texts that describe enriched equipment.
class SuitExt {
public:
    static constexpr int kSetCount = 12;
    static constexpr int kSetPieces = 5;
    /// The key that asks for the extra damage of poison.
    static constexpr int kPoisonKey = 10001;

    /// What the fourth and the fifth piece of a set raise; the third always raises HP.
    struct Grants {
        SuitAttriType stat;
        SuitAttriType effect;
    };
    /// A bonus that grows with the lowest enrich level among the pieces worn.
    struct Bonus {
        float base;
        float growth;

        float at(int enrichLevel) const { return base * (growth * static_cast<float>(enrichLevel) + 1); }
    };
    struct Bonuses {
        Bonus hp, stat, effect;
    };
    struct Wording {
        const char* stat;
        const char* effect;  ///< %s is the bonus.
    };
    // By set, which is also by sect; the pieces are in content/sects.tsv.
    static const std::array<Grants, kSetCount> suit_attribs;
    static const std::array<Bonuses, kSetCount> suit_comb_value;
    static const std::array<Wording, kSetCount> suit_comb_desc;

    struct EnrichStep {
        int stones;
        int chance;  ///< Per cent.
        int material;
    };
    /// What one step of enrichment takes, by the level before it.
    static const std::array<EnrichStep, 30> suit_enriched_need;

    /// The bonus of the set a side wears; outside a battle, of the set the hero wears.
    static int get_suit_attr(int side, SuitAttriType type, int key = 0, int base = 0);
    static int get_suit_magic(int side, SuitAttriType type, int move, int base);
    static int get_suit_skill(int side, SuitAttriType type, int skill, int base);
    /// Ten times the set a side of the battle wears most of, plus its pieces; -10 for none, 0 outside a battle.
    static int calc_suit_countAndStid(int side);

    /// The set an item belongs to, or -1.
    static int suit_id_withItemId(int item);
    static bool item_is_suit(int item);
    /// The sect that may wear a set, or -1 for any.
    static int suit_need_classId(int set);
    /// One of the five pieces of a set.
    static int setPiece(int set, int piece);
    /// A catalogue column of an item, grown by a tenth for each enrich level.
    static int item_get_attrValue(int item, int column, int enrichLevel);

    /// An item's attributes and its description, the latter with the bonuses of its set.
    static std::string get_suit_attr_desc(int item, int enrichLevel, bool attributes, bool description);
    /// The attributes before and after an enrichment.
    static std::string get_enrich_suit_attr_desc(int item, int from, int to);
    /// The word for a weapon or armour at an enrich level; empty for other items.
    static std::string itemEnrichDesc(int enrichLevel, int item);
    static std::string itemQualityDesc(int quality);

    /// Trades six sect emblems or vouchers for a random item; returns the refusal, or an empty text.
    static std::string UseItem(int bagSlot);

    /// The screens of `UIExt`, under the same names.
    static void do_item_intensify(int bagSlot, bool weapon);
    static void do_item_decompose(int bagSlot, bool weapon);
    static void do_battle_item_lost(int bagSlot);

private:
    struct Worn {
        int pieces = 0;
        int lowestEnrichLevel = 0;
    };
    /// What is worn of each set.
    using Wardrobe = std::array<Worn, kSetCount>;

    static Wardrobe wardrobeOf(int side);
    static int mostWorn(const Wardrobe& wardrobe);
    static Worn p_get_suit_countAndMinELv(int side, int set);
    static std::string p_get_suit_comb_desc(int set, int pieces, int enrichLevel);
    static std::string p_get_enrich_suit_comb_desc(int set, int from, int to);
};
