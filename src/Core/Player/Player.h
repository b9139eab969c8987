#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Player/HeroSlots.h"
#include "Core/Player/SlotTypes.h"
#include "Core/Res/Ids.h"

/// Display switches that are saved with the hero.
enum class PSwitch { kCyclicYear = 1, kHideTopBar = 2, kHideMapNames = 4 };

/// Which items `Player::CopyItemData` lists.
enum class CopyItemInfo { kAll = 0, kWithQuality = 1, kEnriched = 2 };

/// Where items are kept; `Player::HasItem` takes these as bits.
namespace ItemPlace {
constexpr int kBag = 1;
constexpr int kBox = 2;
constexpr int kBagOrBox = 3;
}  // namespace ItemPlace

/// Values of `Player::auto_mode`: the training that is running, which time away repeats.
namespace AutoMode {
constexpr int kNone = 0;
constexpr int kMeditation = 1;
constexpr int kThinking = 2;
constexpr int kPractice = 3;
constexpr int kStudy = 4;
constexpr int kHealing = 5;
}  // namespace AutoMode

/// What `Player::getWeaponSoltid` looks for.
namespace SocketSearch {
constexpr int kEmpty = 0;
constexpr int kImprovable = 1;
constexpr int kLocked = 2;
constexpr int kAnyOpen = 3;
}  // namespace SocketSearch

/// What came of one lesson.
enum class StudyResult {
    kProgress = 0,
    kNeedsExperience = 1,
    kNeedsPotential = 2,
    kNeedsMoney = 3,
    kBeyondTeacher = 4,
    kLevelGained = 5,
    kAtLevelLimit = 7,
    kNeedsSpider = 8,
};

/// What came of one step of practice.
enum class PracticeResult {
    kProgress = 0,
    kBaseSkillTooLow = 1,
    kForceSkillTooLow = 2,
    kNeedsForce = 3,
    kWrongWeapon = 4,
    kWounded = 5,
    kLevelGained = 6,
    kNoBaseSkill = 7,
    kNeedsSpider = 8,
};

/// What came of one step of meditation or thinking.
enum class MeditationResult { kProgress = 0, kNothingSelected = 1, kNoBaseSkill = 2, kAtLimit = 3 };

/// The in-game calendar: four played minutes are a day, 120 a month, 1440 a year.
struct GameDate {
    int year = 0;       ///< the hero's age
    int month = 0;      ///< 1-12
    int day = 0;        ///< 0-29
    int day_count = 0;  ///< days since the hero's first
};

/// One piece about to be gained.
struct ItemGain {
    int id = 0;
    int qualityOffset = 0;
};

/// A skin whose sprites are drawn at 1000 / `divisor` of their size.
struct SkinScale {
    int image = 0;
    int divisor = 0;
};

/// The hero: everything that describes him, what he carries and knows, and what the world
/// remembers of him. Fields are read and written directly; the saved ones are named like their keys.
/// One record is the live hero; others exist only briefly, to read somebody else's save.
class Player {
public:
    static constexpr int kMaxBagSlots = 128;
    static constexpr int kMaxBoxSlots = 128;
    static constexpr int kMaxSkillSlots = 128;
    static constexpr int kMinutesPerYear = 1440;
    static constexpr int kFirstSkinImage = 100;  ///< `show_image` in the first costume; below it are the portraits.
    static constexpr int kDeepestPool = 90000;
    static constexpr int kUsualBackgroundSeconds = 300;
    /// What `Ud::kSaveStage` holds when no conversion is due.
    static constexpr int kCurrentSaveStage = 2;
    /// The count that makes `movePackageToExtbox` move a whole stack.
    static constexpr int kWholeStack = -1;
    /// `CopyItemList` packs slot x this + item id.
    static constexpr int kSaleSlotFactor = 100000;
    /// `CopySkillData` packs count + first slot x this.
    static constexpr int kFirstSkillFactor = 256;

    static const std::array<SkinScale, 32> SKIN_SCALE;
    static Player* sInstance;
    /// Above 0 while the hero rests on the jade bed of his villa, which speeds his training and his meditation.
    static inline int bedRest = 0;

    using NpcValues = std::array<int, NpcId::kCount>;
    using SkillSlots = std::array<SkillSlot, kMaxSkillSlots>;

    // ---- The record (Player.cpp) ----

    /// The live hero, created on first use.
    static Player* si();
    Player();
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// Makes this a new hero. Some permanent combat bonuses pass on from the one before.
    void reset();
    void setSwitch(PSwitch which, bool on);
    bool getSwitch(PSwitch which) const;
    /// The first of the six sprites of a portrait or a skin image.
    static int GetMeImgOff(int image);
    /// The first of the six sprites the hero is shown with now.
    int meImgOff() const;
    /// The factor by which the sprites of that portrait or skin image are drawn.
    static float spriteScale(int image);
    /// Applies the worn skin's look and bonuses, and has the map reload the hero's sprites.
    void p_skinCheck();
    /// Fills the empty `equips` from the bag's equipped marks, unmarking what cannot be worn.
    void setEquipItems();
    /// Recomputes `skill_gezi`; it never cuts off a learned skill.
    void reviseSkillGezi();
    /// Recomputes `package_size` from the bag extensions bought.
    void revisePackageSize();
    /// Recomputes `meditation_add` from the hero cards held.
    void cacl_meditation_max_add();

    // ---- Saving and loading (SaveString.cpp, SaveRepair.cpp, SaveSlots.cpp) ----

    /// A name without the separators of the save string. Every name passes through this when set.
    static std::string cleanName(std::string_view name);
    /// A name that the player typed, cleaned; `otherwise` when it would show nothing, as when nothing was typed.
    static std::string typedName(std::string_view typed, const std::string& otherwise);
    /// This record as a save string.
    std::string toSaveString() const;
    /// Reads a save string, repairing what is out of range; false when it holds no record.
    bool loadStr(const std::string& text);
    /// Whether a text received from elsewhere looks like a save string.
    static bool checkStr(const std::string& text);
    /// Whether two save strings are the same but for what goes on changing in a still game by itself: the minutes
    /// played, and the food and water that run down.
    static bool sameBesidesClocks(std::string_view one, std::string_view other);
    /// Puts the record into the current save slot; refuses to overwrite a newer build's save.
    bool Save() const;
    /// Loads the current save slot, adopting a legacy save once; false when there is no hero.
    bool load();
    /// Erases the current save.
    static bool Clean();
    /// Asks for an update when a newer build wrote this record.
    void checkVersion() const;
    /// The spouse's skills as {count, id, level, id, level ...}; false when there is no such save.
    static bool copyConsortSkill(std::vector<int>& list, int& count);

    // ---- The bag (Bag.cpp). Slots outside it read as empty and ignore writes. ----

    /// The usable slots.
    std::span<BagSlot> bag();
    std::span<const BagSlot> bag() const;
    BagSlot bagAt(int slot) const;

    int package_getItemId(int slot) const { return bagAt(slot).id; }
    /// The pieces in a slot. New code calls this one; `PackageItemCount` is the same, under the name by which the
    /// battle and the shops ask.
    int package_getItemCount(int slot) const { return bagAt(slot).count; }
    int PackageItemCount(int slot) const { return package_getItemCount(slot); }
    int package_getItemQuality(int slot) const { return bagAt(slot).quality(); }
    int package_getItemEnrichLv(int slot) const { return bagAt(slot).enrichLevel(); }
    int package_getMaxEnrichLv(int slot) const { return maxEnrichLevel(bagAt(slot).quality()); }
    bool package_isItemAssemble(int slot) const { return bagAt(slot).equipped(); }
    bool package_isItemLock(int slot) const { return bagAt(slot).locked(); }
    void package_setItemId(int slot, int id) { writableBagSlot(slot).id = id; }
    void package_setItemCount(int slot, int count) { writableBagSlot(slot).count = count; }
    void package_setItemQuality(int slot, int quality) { writableBagSlot(slot).setQuality(quality); }
    void package_setItemEnrichLv(int slot, int level) { writableBagSlot(slot).setEnrichLevel(level); }
    void package_setItemAssemble(int slot, bool on) { writableBagSlot(slot).setEquipped(on); }
    void package_setItemLock(int slot, bool on) { writableBagSlot(slot).setLocked(on); }

    /// The usable slots that hold nothing. New code calls this one, the bag's counterpart of `extbox_emptyCount`;
    /// `getEmptyPackage` is the same, under the name by which the regions ask.
    int package_emptyCount() const;
    int getEmptyPackage() const { return package_emptyCount(); }
    /// Pieces of that item in the bag, worn and locked ones included.
    int GetItemCount(int id) const;
    /// Whether the item is in one of the `ItemPlace`s.
    bool HasItem(int id, int places) const { return CountItem(id, places) > 0; }
    /// Pieces of that item in the `ItemPlace`s, within the bag's and the box's capacity.
    int CountItem(int id, int places) const;
    /// A slot with at least `count` pieces, preferably one neither worn nor locked; -1 for none.
    int ExistItem(int id, int count) const;
    /// The slot that one more piece would go to; -1 when the bag is full.
    int isPackageFull(int id) const { return isPackageFullWithOffQuality(id, 0); }
    int isPackageFullWithOffQuality(int id, int qualityOffset) const;
    /// 0 when all the pieces fit, else minus the number of those from the first that does not.
    int canGainItems(std::span<const ItemGain> pieces) const;

    /// Gains one piece; false when there is no room.
    bool GainOneItem(int id) { return GainOneItemWithOffQuality(id, 0); }
    bool GainOneItemWithOffQuality(int id, int qualityOffset) { return indexWithGainOneItem(id, qualityOffset) >= 0; }
    /// Gains one piece and answers its slot; -1 when there is no room.
    int indexWithGainOneItem(int id, int qualityOffset);
    /// What the hero is told when something he would gain does not fit.
    static constexpr const char* kBagFull = "背包已满";
    /// Pays with `pay`, which takes from the bag or the box, and gains one piece in return; when the piece does not fit
    /// even then, gives back all that was paid and answers false.
    bool tradeForOne(int id, const std::function<void()>& pay);

    /// Removes up to `count` pieces of an item, worn ones last.
    void LoseItem(int id, int count);
    /// Empties every slot of that item that is not worn.
    void LoseOneItem(int id);
    /// Removes up to `count` pieces from a slot and answers how many were missing.
    int LosePackage(int slot, int count);
    /// Removes exactly `count` pieces from a slot, or none and answers false.
    bool _LostItems(int slot, int count);
    /// Empties a slot unless it is worn.
    void DeleteOneItem(int slot);
    /// Uses up one piece and answers how many are left; -1 when there was none.
    int packageItemUseOnce(int slot);

    // ---- The storage box (StorageBox.cpp). Slots outside it read as empty but locked. ----

    /// The usable slots.
    std::span<BoxSlot> box();
    std::span<const BoxSlot> box() const;
    BoxSlot boxAt(int slot) const;

    int extbox_getItemId(int slot) const { return boxAt(slot).id; }
    int extbox_getItemCount(int slot) const { return boxAt(slot).count(); }
    int extbox_getItemQuality(int slot) const { return boxAt(slot).quality(); }
    int extbox_getItemEnrichLv(int slot) const { return boxAt(slot).enrichLevel(); }
    int extbox_getMaxEnrichLv(int slot) const { return maxEnrichLevel(boxAt(slot).quality()); }
    bool extbox_isItemLock(int slot) const { return boxAt(slot).locked(); }
    void extbox_setItemId(int slot, int id) { writableBoxSlot(slot).id = id; }
    void extbox_setItemCount(int slot, int count) { writableBoxSlot(slot).setCount(count); }
    void extbox_setItemQuality(int slot, int quality) { writableBoxSlot(slot).setQuality(quality); }
    void extbox_setItemEnrichLv(int slot, int level) { writableBoxSlot(slot).setEnrichLevel(level); }
    void extbox_setItemLock(int slot, bool on) { writableBoxSlot(slot).setLocked(on); }

    int extbox_emptyCount() const;
    /// Stores one piece: 0, or -1 when there is no room.
    int insertItemToExtbox(int id, int enrichLevel, int quality);
    /// Removes exactly `count` pieces from a slot, or none and answers false.
    bool extboxLostItem(int slot, int count);
    /// Moves pieces of a bag slot into the box, or of a box slot into the bag. Answers how many;
    /// 0 when they may not move, -1 when not all of them fitted.
    int movePackageToExtbox(int slot, int count, bool toBox);

    // ---- Equipment (Bag.cpp) ----

    /// An item's subtype; for armour, the place where it is worn.
    static int item_getItemSub(int id);
    /// The enrich level of what is worn in that place.
    int enriched_equipItemLv(int place) const;
    /// Puts the worn weapon away and takes up the one in that bag slot.
    void EquipWeapon(int slot);
    void UnEquipWeapon() { UnEquipArmor(Equip::kWeapon); }
    /// Wears the armour of that bag slot in `place`, in exchange for what was there.
    void EquipArmor(int place, int slot);
    void UnEquipArmor(int place);

    // ---- Skills (Skills.cpp) ----

    /// The usable slots.
    std::span<SkillSlot> skillSlots();
    std::span<const SkillSlot> skillSlots() const;
    /// The first slot that holds the skill; -1 when it is not known.
    int skillSlotOf(int id) const;
    /// 0 for a skill that is not known.
    int GetSkillLevel(int id) const;
    /// Occupied slots.
    int GetSkillNumber() const;
    /// Slots that hold a skill of the skill table.
    int studiedSkillsCount() const;
    /// How many skills the hero could know, all base skills included.
    int enableSkillsCount() const;
    int GetSkillAverageLevel() const;
    int GetMaxSkillLevel() const;
    /// Potential owed for the duplicated skills of old saves; nothing is owed any more.
    int buchangDuplicSkillError() const;
    /// Learns a skill at level 0, or finds it; answers its slot, -1 when none is free.
    int SetNewSkill(int id);
    /// Forgets a skill, using up a draught of forgetting when asked to.
    void DeleteSkill(int id, bool useItem);
    /// Adds levels to every skill, within 1-1000.
    void addSkillLv(int levels);

    // ---- Selected skills (Skills.cpp); `type` is a `Selected` slot ----

    /// The selected force skills, in the order of their bytes.
    std::vector<int> selectedForceSkills() const;
    /// The level of the selected skill; the average for the force skills.
    int get_select_skill_level(int type) const;
    /// The first selected force skill, or `kNoSkill`.
    int get_selectNeigong_skillId() const;
    bool is_selected_skill(int id, int type) const;
    /// Selects a skill that is no basic one. A force skill is toggled; a fourth ousts the oldest.
    void SelectSkill(int id, int type);
    void UnselectSkill(int id, int type);

    // ---- Study and practice (Training.cpp) ----

    /// Rolls the progress that the slot's next level needs.
    void SetSkillUpgrate(int slot);
    /// Gives the slot its next level outright.
    void raiseSkill(int slot);
    /// One lesson from a teacher of that level.
    StudyResult StudySkill(int slot, int teacherLevel);
    /// Learns a skill and spends free progress on it: 0, or -1 when no slot is free.
    int StudySkillWithPoint(int id, int points);
    /// One step of practice.
    PracticeResult PracticeSkill(int slot);
    /// The base skill that practice of that skill builds on; `kNoSkill` when there is none.
    int practiceBaseSkill(int id) const;

    // ---- Inner strength (Meditation.cpp) ----

    /// Turns force into hit points; answers what to tell the player.
    std::string Breathing();
    /// Spends force on wounds; answers what to tell the player.
    std::string Recovery();
    /// One step of filling the force pool and, when it is full, of deepening it.
    MeditationResult Meditation();
    /// The same for mana.
    MeditationResult Think();

    // ---- Derived values (DerivedValues.cpp) ----

    /// The four attributes with every bonus, 0-999.
    int GetForce() const;
    int GetAgility() const;
    int GetSavvy() const;
    int GetAptitude() const;
    /// What the villa adds to each attribute.
    int GetHouseAdd() const;
    /// The hit-point maximum of the unwounded hero.
    int GetHPMax() const;
    /// The combat level, from the selected skills that suit the weapon in hand.
    int GetPlayerLevel() const;
    /// How hard he hits, 0-9.
    int GetAttackLevel() const;
    /// Steps a second of meditation, thinking, study and practice, 1-60.
    int GetFPSpeed() const;
    int GetMPSpeed() const;
    int GetStudySpeed() const;
    int GetPracticeSpeed(int slot) const;
    int GetClassID() const;
    /// The status page's line about marriage, naming the spouse as given.
    std::string GetConsortName(const std::string& spouseName) const;
    /// The looks level, 0-13. Stores nothing.
    int SetFaceLevel() const;
    GameDate getDate() const;
    /// Game years played, each a day of real play; they stop at 486.
    int yearsPlayed() const;
    /// The hero's age in years; it stops at 500.
    int age() const;
    /// Years played, as far as they still make him stronger.
    int yearsOfGrowth() const;
    /// The average of the selected force skills and half of the basic one.
    int forceMastery() const;
    /// Open sockets of the self-made weapon.
    int getWeaponSolts() const;
    /// The `puren` slot of a random socket that suits a `SocketSearch`; 0 when none does.
    int getWeaponSoltid(int search) const;

    // ---- Using items (ItemUse.cpp, Books.cpp, Invitation.cpp) ----

    /// Eats, wears, reads or opens the item in a bag slot; answers what to tell the player, if any.
    std::string UseItem(int slot);
    /// Whether his goods are worth the tournament invitation.
    bool canJoinWulin() const;
    /// Stage 1 trades the goods for the invitation; stage 2 is the journey to the island.
    void doJoinWulin(int stage);

    // ---- Death (Death.cpp) ----

    /// Takes the price of dying, and remembers what a revival gives back.
    void PlayerDead();
    /// Undoes the last death with a revival pill, when there is one.
    void PlayerDeadUseHuanhundan();

    // ---- Lists for screens (ScreenLists.cpp); each answers the number of entries ----

    /// Lists {slot, worn} of the bag or the box in `VeskTemp::temp_array_ta_2`, worn items first.
    /// `kinds` is one item kind, or above 9 a decimal digit for each kind, food in the units.
    int CopyItemData(int kinds, int place, CopyItemInfo filter) const;
    /// Lists {slot, selected} of the skills after slot `start` that can be selected as `type`.
    /// The answer carries the first entry's slot too; see `kFirstSkillFactor`.
    int CopySkillData(int start, int type) const;
    /// Lists {packed slot and id, count} of what can be sold, without clearing the list first.
    int CopyItemList(bool withoutLocked) const;
    /// Lists {id, level} of what can be practised in `VeskTemp::temp_array_xi_2`.
    int GetPracticeSkillNumber() const;

    // ---- Fields. Those marked "unsaved" are recomputed at load or last for one run. ----

    int show_image = 0;  ///< unsaved: the portrait, or 100 + the image of a skin that is shown
    int image_id = 0;    ///< the portrait, 0-3
    int sex = 0;         ///< 0 male, 1 female
    int hp = 0;
    int hp_max = 0;   ///< lowered by wounds
    int hp_full = 0;  ///< unsaved: `hp_max` without wounds
    int fp = 0;       ///< internal force
    int fp_level = 0;
    int fp_plus = 0;  ///< force put into each blow
    int mp = 0;       ///< mana
    int mp_level = 0;
    int mp_plus = 0;
    std::int64_t money = 0;
    std::int64_t exp = 0;
    std::int64_t potential = 0;
    int bs = 0;  ///< gems
    int water = 0;
    int food = 0;

    // The attributes he was born with, and the unsaved bonuses of the worn skin.
    int pre_force = 0;
    int force_bonus = 0;
    int pre_agility = 0;
    int agility_bonus = 0;
    int pre_savvy = 0;
    int savvy_bonus = 0;
    int pre_aptitude = 0;
    int aptitude_bonus = 0;

    int face_level = 0;
    int class_id = 0;    ///< sect
    int teacher_id = 0;  ///< the master's NPC id
    int bliss = 0;       ///< luck
    int married = 0;
    int unknow1 = 0;  ///< kept in the save; no rule reads it
    int bgmt = 0;     ///< seconds of time away that can be credited
    int key = 0;      ///< the build that wrote the save
    int build = 0;    ///< unsaved: the running build

    // Permanent combat bonuses.
    int crit_p = 0;
    int crit_r = 0;
    int atack = 0;
    int defense = 0;
    int sunder = 0;
    int hit = 0;
    int avoid = 0;
    int suck = 0;
    int parry = 0;
    int decrtp = 0;
    int dexuan = 0;

    int potential_rate = 0;                  ///< unsaved: multiplies gains of potential
    std::array<int, Puren::kCount> puren{};  ///< by `Puren` slot
    std::array<int, Ud::kCount> ud{};        ///< by `Ud` slot
    NpcValues tnpep{};                       ///< experience donated to each NPC
    NpcValues tnppt{};                       ///< potential donated to each NPC
    int skill_gezi = 0;                      ///< unsaved: usable skill slots
    SkillSlots skills{};
    std::array<int, Lasting::kCount> lasting_tasks{};   ///< by `Lasting` slot
    int played_time = 0;                                ///< minutes
    std::array<EquipSlot, Equip::kCount> equips{};      ///< unsaved
    std::array<int, Selected::kCount> select_skills{};  ///< by `Selected` slot
    std::array<BagSlot, kMaxBagSlots> item_package{};
    std::array<BoxSlot, kMaxBoxSlots> extbox{};

    std::string player_name;
    std::string orig_pn;  ///< his first name, once he has changed it
    std::string weapon_name;
    std::string consort_name;

    // All unsaved.
    int auto_mode = 0;           ///< an `AutoMode`
    std::string weapon_desc;     ///< the self-made weapon's inscription
    int package_size = 0;        ///< usable bag slots
    int last_package_index = 0;  ///< bag slot of the item used last
    int dead_bliss = 0;
    std::int64_t dead_exp = 0;
    bool dead_pending = false;  ///< he has died and can still be revived
    SkillSlots dead_skills{};
    int adult_age = 0;
    int meditation_add = 0;  ///< what the hero cards add to the limit of `fp_level`
    int salt_count = 0;      ///< salt eaten in this run

private:
    /// A slot outside the usable ones is a scrap that nobody reads.
    BagSlot& writableBagSlot(int slot);
    BoxSlot& writableBoxSlot(int slot);
    void putOn(int place, int slot);
    int skillSlotsWith(int baseSkills) const;
    void repairLoaded();
    std::string readBook(int slot);
};
