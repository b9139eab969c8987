#pragma once

#include <array>
#include <string>
#include <vector>

#include "Core/Res/Ids.h"

/// One NPC's numbers.
struct NPCATTRIB {
    static constexpr int kColumns = 25;
    static constexpr int kCommonTalk = 0;
    static constexpr int kSpecialTalk = -1;
    static constexpr int kStepTalk = -2;  ///< he talks of his row of `NPC::quest_steps`
    static constexpr int kTrader = 255;

    int talk;      ///< `kCommonTalk`, `kSpecialTalk`, `kStepTalk` or his own dialog row
    int class_id;  ///< the sect he takes disciples for, 0 for none, or `kTrader`
    int age;
    int exp;
    int fp_plus;  ///< force boost
    int force;    ///< strength
    int agility;
    int savvy;
    int aptitude;
    int hit;
    int avoid;
    int hp;
    int hp_max;  ///< wound limit
    int fp;
    int fp_level;  ///< force maximum
    int hp_full;
    int money;
    int crit_p;
    int crit_r;
    int defense;
    int sunder;
    int suck;
    int parry;
    int decrtp;
    int dexuan;

    /// The row by column number, 0-24, for code that walks the columns.
    int& operator[](int column);
    int operator[](int column) const;
    bool operator==(const NPCATTRIB&) const = default;
};

/// Something an NPC carries; id 0 is an empty place.
struct NpcItem {
    int id;
    int count;

    bool operator==(const NpcItem&) const = default;
};
using NpcItems = std::array<NpcItem, TableSize::kKitItems>;

struct NpcSkill {
    int id;
    int level;
};

/// An NPC's skills, in the order he lists them.
struct NPCSKILLINFO {
    std::vector<NpcSkill> skills;

    /// Reads a list laid out as a count followed by that many {skill, level} pairs.
    static NPCSKILLINFO fromCountedPairs(const std::vector<int>& list);
    /// The level of the first entry for `skill`, 0 when there is none.
    int levelOf(int skill) const;
};

struct NpcShop {
    static constexpr int kBuysGoods = 0;
    static constexpr int kNoShop = 255;

    int count;                                     ///< how many `items` he sells, `kBuysGoods` or `kNoShop`
    std::array<int, TableSize::kShopGoods> items;  ///< shown from the last to the first
};

/// An NPC with several lines, which follow his `talk` row.
struct MultiTalk {
    int npc;
    int count;
};

/// The only things that can be stolen from an NPC, and the luck each takes; item 0 is no entry.
struct HiddenDrop {
    struct Loot {
        int item;
        int luck;
    };
    int npc;
    std::array<Loot, 2> loot;
};

/// A quest step that an NPC gives, from a row of content/quest_steps.tsv.
struct QuestStep {
    enum Asks { kBring, kBeat, kLevel };
    /// What the hero's slot `Ud::kFirstStep + slot` holds; 0 before the step is given.
    enum State { kGiven = 1, kFoeBeaten, kRewarded };

    int slot;
    int npc;
    int asks;
    int what;   ///< the item to bring or the NPC to beat; 0 for a level
    int count;  ///< the pieces to bring, or the level to reach
    int offerRow;
    int waitingRow;
    int thanksRow;
    int afterRow;
    std::array<NpcItem, TableSize::kStepRewards> items;  ///< an id of 0 is an empty place
    int money;
    int exp;
    int potential;  ///< multiplied by the hero's rate of potential, as every gain of it is
};

/// The NPCs as compiled in. The rows are in content/.
class NPCINFO {
public:
    static constexpr int kCount = NpcId::kCount;

    static const std::array<NPCATTRIB, kCount> NPC_attribute;
    static const std::array<NpcItems, kCount> NPC_item;
    static const std::array<MultiTalk, TableSize::kChattyNpcs> NPC_mutiltalk;
};

/// The NPCs as play has left them, and what else is known of each.
class NPC {
public:
    static constexpr int kCount = NPCINFO::kCount;
    static constexpr int kSpouse = -1;  ///< stands for the hero's spouse in the skill lookups
    static constexpr int Max_named_map_id = 13;
    static constexpr int kSparsFresh = 1;   ///< `NPC_try_info`: a spar uses his template and leaves no wounds
    static constexpr int kSparesLoser = 2;  ///< `NPC_try_info`: losing to him does not kill

    static inline std::array<NPCATTRIB, kCount> NPC_attrib{};
    static inline std::array<NpcItems, kCount> NPC_item{};
    /// Only the wanted villain is ever renamed.
    static std::array<std::string, kCount> NPC_names;

    static const std::array<std::string, TableSize::kEventLabels>
        Event_names;  ///< drawn over map objects, by map event
    static const std::array<NpcShop, kCount> NPC_sell_list;
    static const std::array<int, kCount> NPC_in_map;  ///< his region, -1 for none; 15 and up have no name
    static const std::array<int, kCount> NPC_try_info;
    static const std::array<int, TableSize::kBarringNpcs> NPC_AliveNotPass;  ///< those who bar the way while they live
    static const std::array<HiddenDrop, TableSize::kThefts> NPC_drop_hidden_item;
    static const std::array<QuestStep, TableSize::kQuestSteps> quest_steps;
    static constexpr std::array<int, 10> NPC_taofan_images{159, 161, 163, 165, 169, 175, 181, 189, 192, 214};

    static constexpr bool isValid(int npc) { return npc >= 0 && npc < kCount; }

    /// Restores every NPC from his template.
    static void InitData();
    /// Restores one NPC from his template, a sect leader at the strength he has been pushed to.
    static void ResetData(int npc);

    /// His description; "" for an id that names nobody.
    static std::string GetNPCDesc(int npc);
    /// His skills, scaled by his strength factor; none for an id that names nobody.
    static NPCSKILLINFO GetNPCSkill(int npc);
    /// His level in a skill, 0 when he lacks it.
    static int GetNPCSkillLevel(int npc, int skill);

    /// Lists what he teaches, capped at the highest level, in `VeskTemp::temp_array_xi_2`; returns the count.
    static int CopyNCPSkillList(int npc);
    /// Lists what he sells in `VeskTemp::temp_array_ta_2`; returns the count.
    static int CopyItemList(int npc);
};

/// The opponent whom a scene generates for one fight (the ring's rival, a passer-by, a thug in disguise): a fight
/// against `wl_npc_id` reads his rows here in place of the tables'.
struct GeneratedNpc {
    static constexpr int wl_npc_id = -10;
    static inline NPCATTRIB npc_attr{};
    static inline NpcItems npc_item{};
    static inline NPCSKILLINFO npc_skill{};
};
