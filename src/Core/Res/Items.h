#pragma once

#include <array>
#include <string>

#include "Core/Res/Ids.h"

namespace ItemKind {
enum Value : int { kFood, kMedicine, kWeapon, kArmour, kAccessory, kBook, kOther };
}

/// The equipment slots: the `subtype` of armour and accessories.
namespace WearSlot {
enum Value : int {
    kTrinket = 0,
    kGem = 1,
    kBody = 2,
    kArmour = 3,
    kRing = 4,
    kWaist = 5,
    kHead = 6,
    kOrnament = 7,
    kWrist = 8,
    kTool = 9,
    kFeet = 10,
    kSkin = 11,
    kWeapon = 15,
    kSuitOffset = 800,  ///< added to the slot of a piece of a sect's suit
};
}

// The `subtype` of the other kinds; a weapon's is its `WeaponType`.
namespace FoodType {
enum Value : int { kMeal = 0, kWine = 9 };
}
namespace MedicineType {
enum Value : int { kSalve, kForcePill, kGrowthPill, kFullHeal, kForgetSkill, kRevival };
}
namespace BookType {
enum Value : int { kSkillManual, kGeneralManual, kRune, kIngredientManual };
}
namespace GoodsType {
enum Value : int { kPlain = 0, kInvitation = 1, kCardPack = 3, kFragment = 4, kBadge = 5, kMaterial = 6, kVoucher = 7 };
}

/// One catalogue row. The fields are named for equipment; the other kinds read them through the accessors.
struct ITEMATTRIB {
    static constexpr int kColumns = 16;

    int kind;
    int subtype;
    int value;  ///< attack of a weapon, defence of what is worn, amount of a medicine
    int hit;
    int dodge;
    int gem_flag;  ///< 1: priced in gems
    int price;
    int parry;
    int sunder;
    int crit;  ///< on armour, resistance to critical hits
    int stun;  ///< on what is worn, resistance to stuns
    std::array<int, 4> extra;
    int quality;

    /// The row by column number, 0-15, for code that walks the columns.
    int operator[](int column) const;

    bool isGemPriced() const { return gem_flag == 1; }
    bool isWorn() const { return kind == ItemKind::kArmour || kind == ItemKind::kAccessory; }
    bool isSkin() const { return kind == ItemKind::kArmour && subtype == WearSlot::kSkin; }
    bool isSuitPiece() const { return subtype / 100 == WearSlot::kSuitOffset / 100; }
    /// The subtype without the mark of a suit piece.
    int slot() const { return isSuitPiece() ? subtype - WearSlot::kSuitOffset : subtype; }

    int food() const { return value; }
    int water() const { return hit; }
    int forceGain() const { return dodge; }

    int bookSkill() const { return value; }
    int runeMask() const { return value; }
    int readingHpCost() const { return hit; }
    int bookMaxLevel() const { return dodge; }
    int bookExperience() const { return parry; }

    int skinImage() const { return dodge; }
    /// A skin's bonuses to strength, agility, savvy and aptitude.
    std::array<int, 4> skinBonuses() const { return {parry, sunder, crit, stun}; }

    int fragmentPiece() const { return value; }
    int fragmentSect() const { return hit; }
};

/// The item catalogue. The rows are in content/items.tsv.
class Items {
public:
    static constexpr int kCount = ItemId::kCount;
    static constexpr int kAnySubtype = -1;

    /// Only the self-made weapon's name and row are ever rewritten.
    static std::array<std::string, kCount> item_names;
    static std::array<ITEMATTRIB, kCount> item_attribs;
    /// 1 when any number of pieces share a bag slot.
    static const std::array<int, kCount> item_repeat;

    /// What the NPC view does not show among the things carried; 0 ends the list.
    static const std::array<int, TableSize::kUnseenOnNpcs> item_visable;
    /// What a shop buys only after asking again; 0 ends the list.
    static const std::array<int, TableSize::kAskedBeforeSale> item_sell_ask;
    /// The prices of the black market's current offers.
    static inline std::array<int, 16> item_bmarket_cost{};
    /// What the furniture of old saves was listed as; no rule reads it.
    static constexpr std::array<int, 16> item_furniture_id{4, 5, 6, 7, 8, 9, 11, 12, 14, 30, 32, 33, 43, 44, 45, 72};

    /// Whether `item` indexes the catalogue (0, the empty slot, does).
    static constexpr bool isValid(int item) { return item >= 0 && item < kCount; }

    /// Whether the item is a thrown hidden weapon.
    static bool isAnqiWeapon(int item);

    /// The item's description; the self-made weapon's tells its inscription and its gems.
    static std::string GetItemDesc(int item);
    /// The attributes of a piece of equipment at an enrich level, its description, or both.
    static std::string GetItemAttrDesc(int item, int enrichLevel, bool attributes, bool description);

    /// The item at `percent` of the price order of one kind and subtype; 0 when there is none.
    static int GetWeaponLvprecent(int percent, int subtype, int kind);
};
