#pragma once

#include <array>
#include <string>

#include "Core/Res/Ids.h"

/// A fixed place that a door can lead back to.
struct ReturnPoint {
    int map;
    int scroll;
    int x;
    int posture;
};

/// What one kind of socket of the self-made weapon is worth.
struct SocketValues {
    std::array<int, TableSize::kSocketGrades> by_grade;
    bool in_points;  ///< false: a percentage
};

/// The world's vocabulary and the small tables that several subsystems share. The rows are in content/.
class VeskData {
public:
    static constexpr int ct_class = SectId::kCount - 1;  ///< the highest sect id
    static constexpr int ct_map_name = RegionId::kCount;
    static constexpr int ct_flyable_map = TableSize::kTakeoffMaps;
    static constexpr int weapon_solts_count = TableSize::kSocketKinds;
    static constexpr int kKillTaskNpcCount = TableSize::kBountyNpcs;
    static constexpr int kNeverKillTarget = 255;
    static constexpr int kNoSectOpponent = 70;  ///< in `RandClassList`

    /// The highest skill level; the online parameters may change it.
    static inline int level_max = 500;

    static const std::array<std::string, TableSize::kLevelWords> level_name;
    static const std::array<std::string, TableSize::kNumerals> num_chars;
    static const std::array<std::string, TableSize::kDamageDegrees> attack_level_name;
    static const std::array<std::string, TableSize::kBodyParts> hit_point_name;
    static const std::array<std::string, TableSize::kLooks> face_level_name;  ///< 2 x looks, + 1 for a woman
    static const std::array<std::string, TableSize::kReputation>
        shengwang_level_name;  ///< from most honoured to most infamous

    static const std::array<std::string, ct_class + 1> class_name;
    static const std::array<int, ct_class + 1> class_leader_id;
    static const std::array<int, ct_class + 1> class_suit_itemOffset;  ///< the first of a suit's five items
    static constexpr std::array<int, 16> RandClassList{1, 2, 3, 4, 5, 6, 7, 8, 9, 70, 10, 11, 70, 70, 70, 70};

    static const std::array<std::string, ct_map_name> map_name;
    static const std::array<int, ct_map_name> fly_dest_map;
    static const std::array<int, ct_flyable_map> flyable_map;
    static const std::array<ReturnPoint, TableSize::kReturnPoints> back_map_stack;
    static const std::array<std::string, TableSize::kAltars> boss_map_name;
    static const std::array<int, TableSize::kAltars> boss_map_id;

    static const std::array<std::string, TableSize::kWeaponPrefixes> weapon_first_name;
    static const std::array<std::string, TableSize::kWeaponSuffixes> weapon_last_name;
    static const std::array<std::string, TableSize::kWeaponGrades> weapon_pingzhi;
    static const std::array<std::string, weapon_solts_count * TableSize::kSocketGrades>
        weapon_solts_name;                                                       ///< 5 x kind + grade
    static const std::array<std::string, weapon_solts_count> weapon_solts_desc;  ///< %s name, %d value
    static const std::array<SocketValues, weapon_solts_count> weapon_solts_data;

    static const std::array<int, TableSize::kVillains> bad_man_based_npc;
    static const std::array<int, TableSize::kVillains> bad_man_weapon;
    static const std::array<std::array<int, TableSize::kHideouts>, TableSize::kHideoutRegions>
        bad_man_map;  ///< by region; a 0 ends a row

    /// By NPC: the lowest level measure (a level / 5) at which a kill quest may name him.
    static const std::array<int, kKillTaskNpcCount> kill_task_table;
    static inline std::array<int, kKillTaskNpcCount> kill_task_temp_table{};

    static constexpr int GetHitPointNameCount() { return std::tuple_size_v<decltype(hit_point_name)>; }
    static constexpr int GetWeaponFirstNameCount() { return std::tuple_size_v<decltype(weapon_first_name)>; }
    static constexpr int GetWeaponLastNameCount() { return std::tuple_size_v<decltype(weapon_last_name)>; }

    /// Collects the NPCs that a kill quest may name into `kill_task_temp_table` and returns their number.
    static int GetKillTaskTable(int measure);

    /// The word for a level within one cycle of 500; levels outside it take the nearest word.
    static const std::string& levelWord(int level);
    /// A sect's name; a sect this game does not know is named as the commoners.
    static const std::string& sectName(int sect);

    /// A skill level in words, with its cycle: "炉火纯青「一周天」".
    static std::string GetSkillLvDesc(int level);
};
