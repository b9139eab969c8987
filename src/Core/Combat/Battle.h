#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Combat/Fighter.h"
#include "Core/Combat/Step.h"
#include "Core/Res/NPC.h"

/// One duel between the hero and an opponent; also built briefly just to compute a fighter's values.
///
/// An action records its effects in the pending frame, commits them (`onceGetBattleLog`) and hands over to the
/// after-action phase (`i`), which plays the narration on the clock and then runs the next step.
///
/// Hooks and continuations may delete the battle or start the next one from inside its methods: whatever calls out
/// holds a share of the object until it returns.
class Battle : public std::enable_shared_from_this<Battle> {
public:
    static constexpr int kHero = 0;
    static constexpr int kOpponent = 1;
    static constexpr int other(int side) { return 1 - side; }

    /// Receives 0 after a win, a spar or an escape, and -1 after a loss without death or a won dungeon fight.
    using EndCallback = std::function<void(int)>;
    using Next = std::function<void(Battle*)>;

    /// The skill a side fights one blow with.
    struct ChosenSkill {
        int skill = Bat::kNoSkill;
        int level = 0;
        int weapon = 0;  ///< 0 when the side fights unarmed, whatever it holds.
    };
    /// What a forced blow uses in place of its own draws.
    struct Trick {
        int move = 0;  ///< An attack-move row; -1 draws one.
        int damage = 0;
        int powerChance = 0;
        int weapon = -1;  ///< Stands in for the weapon until the blow has landed; -1 keeps it.
    };
    struct Playback {
        int unit = 0;
        int line = 0;
    };

    /// The current battle; null outside one.
    static inline std::shared_ptr<Battle> sBattle;

    // ---- Lifetime

    Battle(int npc, int image, bool spar, float strengthFactor);
    /// Deletes the current battle and makes a new one current. The opponent's values are scaled by the factor.
    static std::shared_ptr<Battle> NewIfNeedDeleteBattle(int npc, int image, bool spar, float strengthFactor);
    /// Switches the keys on, stops the playback and lets go of the current battle.
    static void DeleteBattle();
    /// Makes a new battle current and starts it.
    static void start(int npc, int image, bool spar = false, float strengthFactor = 1, const EndCallback& onEnd = {});
    bool isCurrent() const { return sBattle.get() == this; }

    // ---- Copying the fighters

    /// Resets the bookkeeping of a fight and copies both fighters.
    void CopyData();
    void CopyPlayerData();
    /// Fills the opponent from an NPC or the generated opponent; any other id leaves it empty.
    void CopyNPCData(int npc);
    void NPCEquip(int npc);
    void NPCSetSkill(int npc);
    /// Follows a change of the hero's equipment during a fight.
    void CopyPlayerEquips();
    /// Follows a change of the hero's selected skills during a fight. A skill that is struck out stays so.
    void CopyPlayerSelectSkills();
    /// Brings the gems into play for whoever wields the self-made weapon.
    void updateEquipSolt();

    // ---- Pools, read and written through the pending frame

    /// HP, its limit or its maximum as it will be after the pending changes, with the set bonus; never negative.
    int getHp(int side, BatDataType type = Bat::kHp) const;
    /// The same for force, mana, their maximums and their boosts; 0 for any other value.
    int getFPMP(int side, BatDataType type) const;
    /// Records a pending change; pools are given as they are read, with their set bonus.
    void stack_fighterdate_set(int side, BatDataType type, int value);
    /// Records the loss of an amount of HP, HP limit, force or mana.
    void lose(int side, BatDataType pool, int amount);
    void CostFP(int side, int amount);
    void CostMP(int side, int amount);
    /// Like `CostFP` and `CostMP`, but counted from the value being committed when there is one.
    void stack_minus_fp(int side, int amount);
    void stack_minus_mp(int side, int amount);
    /// The value in the committed (A) or the pending (B) frame, or `StepFrame::kNoChange`.
    int stackA_find(int side, BatDataType type) const;
    int stackB_find(int side, BatDataType type) const;
    /// Store a value at once, less its set bonus, and return what was stored.
    int setHp(int side, BatDataType type, int value);
    int setFPMP(int side, BatDataType type, int value);
    /// Regenerate at once and return the stored value: HP up to its limit, force and mana up to twice the maximum.
    int data_addHp(int side, int amount);
    int data_addFp(int side, int amount);
    int data_addMp(int side, int amount);
    /// Raises HP to the least that this opponent can have.
    int check_npc_min_hp(int hp) const;

    // ---- Formulas: a fighter's values with set bonuses, buffs, equipment and gems

    int getForce(int side, bool withoutBuffs = false) const;
    int getAgility(int side, bool withoutBuffs = false) const;
    int getSavvy(int side) const;
    int getAptitude(int side) const;
    /// How heavy the side's blows look, 0 to 5.
    int CalcAttackLevel(int side) const;
    int CalcAttack(int side) const;
    /// Defence without and with buffs.
    int CalcDefense(int side) const;
    int CalcDefenseB(int side) const;
    int CalcHit(int side) const;
    int CalcAvoid(int side) const;
    int CalcParry(int side) const;
    int CalcSunder(int side) const;
    /// Crit chance, crit rate, anti-crit, anti-stun, life steal and backlash, all in hundredths of a per cent.
    int calcAttriCritP(int side) const;
    int calcAttriCritR(int side) const;
    int calcAttriDeCritP(int side) const;
    int calcAttriDeXuan(int side) const;
    int calcAttriSuck(int side) const;
    int calcAttriTrump(int side) const;
    /// The totals that the status page shows and the hit roll compares.
    int CalcPanelHit(int side) const;
    int CalcPanelAvoid(int side) const;
    int CalcPanelParry(int side) const;
    int CalcPanelDefenseB(int side) const { return CalcDefenseB(side); }
    int CalcPanelSunder(int side) const { return CalcSunder(side); }
    int CalcPanelAttack(int side) const { return CalcAttack(side); }
    /// The integer square root; 0 below 1.
    static int CalcExpLevel(int value);
    static int expToLevel(std::int64_t experience);
    /// The strength of a gem: a share for the per-cent sockets, else points; 0 without one.
    float gemValue(int side, Socket socket) const;

    // ---- Skills and weapons

    /// Computes the fighting level, 0 to 255, and stores it in the fighter.
    int CalcFighterLevel(int side);
    /// The level of a base or selected skill; 0 for any other.
    int CalcSkillLevel(int side, int skill) const;
    int getSelectSkillLv(int side, int slot) const;
    /// Half the selected skill's level and a quarter of its base skill's.
    int getSelectSkillCalcLv(int side, int slot) const;
    /// The skill in a selection slot, or -1.
    int isSelectSkill(int side, int slot) const;
    /// The skill in a selection slot (the first of several force skills), or `Bat::kNoSkill`.
    int get_select_skillId(int side, int slot) const;
    bool is_selected_skill(int side, int skill, int slot) const;
    /// The type of the weapon held; 0 for bare hands.
    int weaponType(int side) const;
    /// The pieces left of the weapon held.
    int getEquipCountWithType(int side) const;
    void consumeEquipWithType(int side, int slot, int count);
    /// Whether the side holds that many hidden weapons and the skills to throw them.
    bool isAnqiAvailableWithCount(int side, int count) const;
    /// Whether the side holds the trick box with the clan's three skills selected.
    bool canUseQianjixiaSkill(int side) const;
    /// Whether the hero has lost the equipment of this bag slot in this fight.
    bool isBagSlotLost(int bagSlot) const;

    // ---- Buffs

    /// Appends a buff; null when one of its kind is running and it may not stack.
    BuffUnit* buff_add(int side, const BuffUnit& buff, bool stack = false);
    /// Puts a buff before all others, so that it is the one of its kind that acts.
    BuffUnit* buff_force_add(int side, const BuffUnit& buff);
    /// The first running buff of a kind, or null.
    BuffUnit* buff_has_valid(int side, BfType kind);
    /// The same, provided it passes its chance roll.
    BuffUnit* triggeredBuff(int side, BfType kind, int resistance = 0);
    /// The sum of the running buffs of a kind that pass their rolls.
    int buff_trigger_val(int side, BfType kind) const;
    void buff_remove(int side, BfType kind);
    void buff_remove_negative(int side);
    void buff_remove_all_invalid();

    // ---- Special moves

    int CountMagicEffect(int side) const;
    /// The names of the side's special moves as a line for its description; empty without any.
    std::string getMagicDesc(int side);
    /// Starts a move's active turns and the cooldown that follows them.
    void magicCd(int side, int move, int activeTurns, int cooldown);
    int getMagicCd(int side, int move) const;
    bool isUsingMagic(int side, int move) const;
    void setAmassMagic(int side, int move, int turns);
    void addStepAmassMagic();
    void addOnceHitActMagic(int side, int streak);
    void clearHitActMagic(int side, int streak);
    /// Tries the fight's one theft: the item stolen, the money stolen negated, or 0.
    int doMagic45Check(int side);
    /// Has a drunken boxer drink, and returns the damage he has stored up.
    int doMagic46Drinkwine(int side);
    /// Strikes the skill of a selection slot out for the rest of the fight, and says so.
    void strikeOutSkill(int side, int slot);
    /// Lists both sides' moves anew after a change of skills, which may grant or take the passive revive.
    void refreshPassivitySkill();

    // ---- Blows

    /// One blow of the acting side; returns its damage, 0 for a miss. A forced blow follows `trickset`.
    int PhyAttack(bool forced = false, bool commit = true, float factor = 1);
    int PhyAttack_new(bool forced, bool commit, float factor) { return PhyAttack(forced, commit, factor); }
    void trickset(int move, int damage, int powerChance, int weapon);
    ChosenSkill RandSkillAttackOnce(int side, int weapon);
    /// Draws one of a skill's moves into the side's attack record; returns its row, -1 when the skill has none.
    int ib(int side, int skill, int level);
    /// The hit text for a blow of the side.
    int getHitDescId(int side, int damage) const;
    static int GetHitDesc(int weaponType, int damage, int hpMax, int skill);
    /// The text that tells how worn out a side is, or how badly cut when a weapon has `wounded` it.
    int conditionLine(int side, int hpMax, bool wounded) const;
    /// Deals spell damage and tells it with one of `rows` lines, by the HP the target has left.
    void GetMagicHitDesc(int firstRow, int rows, int damage, int target);
    /// Tells damage that was dealt elsewhere.
    void GetDamageDesc(int weaponType, int damage, int target, int skill);

    // ---- The turn loop

    /// Starts the fight. Without a continuation the battle deletes itself at the end and the map is redrawn;
    /// with one, deleting it is the continuation's job. A death calls no continuation.
    void BattleMain(const EndCallback& onEnd = {});
    /// Runs the next step: the end of the fight, a passive revive or the acting side's action.
    void BattleStep();
    bool BattleIsEnd();
    /// The acting side's roll for the first move or an escape.
    bool CalcAct() const;
    /// Opens a step: empties the log and drops the expired buffs.
    void initStepHp();
    /// Set the opening (b), second (c) and result (d) lines of the pending frame.
    void b(int kind, int row, int count = 1);
    void c(int kind, int row, int count = 1);
    void d(int kind, int row, int count = 1);
    /// Narrates at once.
    void e(int kind, int row, int count = 1);
    /// Adds a finished line; unless forced it joins the last unit (true) while the current one has no lines.
    bool addToOneWord(const std::string& line, bool force);
    /// Commits the pending frame to the fighters and the step log; an action may commit several times.
    void onceGetBattleLog();
    /// Forgets whatever has been recorded and not committed.
    void ClearActiveQueue();
    /// The after-action phase: lasting effects, the change of sides and the playback, and then `next`.
    void i(const Next& next);
    /// The after-action phase followed by the next step.
    void endTurn();
    /// Commits the step with one special-move line as its opening, and ends the turn.
    void tellAndEndTurn(int line);

    // ---- Actions

    void PlayerActive();
    void PlayerAutoActive();
    void NPCActive();
    /// Turns the acting side's force into HP; returns the text to show.
    std::string Breath();
    /// Hands the hero's turns to the automatic choice; only while the command menu is open.
    void beginAutoAttack();
    void endAutoAttack();

    // ---- The end

    /// Settles the fight and calls `onEnd`, unless the hero has died.
    void BattleEnd(const EndCallback& onEnd);
    /// Who yielded a spar: the side below half its health.
    std::string sparOutcome() const;
    /// Calls the fight's end continuation, or deletes the battle and redraws the map when it has none.
    void leave(int result);
    /// Trims the loot of a won fight.
    void npc_give_item_process();
    /// Pays for a kill, then calls `next`.
    void TaskEnd(int npc, const EndCallback& next);
    /// The hero's death: the penalty, the end of the battle, then the narration or the offer of a revival pill.
    void PlayerDeadProcess();
    /// Writes the fight's outcome into the hero's record and the opponent's live rows.
    void RollBackData();

    // ---- State

    const int opponentId;
    const int opponentImage;
    const bool isSpar;
    const float strengthFactor;
    const bool mayChangeSkills;

    std::array<Fighter, 2> fighters;
    int actingSide = kHero;
    int stepCounter = -1;  ///< Counts the steps of both sides from 0.
    bool autoAttack = false;
    bool escaped = false;
    bool opponentDied = false;
    int ginsengEaten = 0;
    int stolen = 0;             ///< What `doMagic45Check` took.
    int drunkenness = 0;        ///< The damage stored up by drinking; -1 once it is spent.
    std::vector<NpcItem> loot;  ///< What a won fight pays; the hooks may add to it.
    EndCallback endContinuation;

    StepFrame pending;
    StepFrame committed;  ///< Set only while a commit is narrated.
    Trick trick;
    bool shadowStriking = false;  ///< A buff is driving an extra blow.
    bool skipDisplay = false;     ///< The special move has narrated itself; further commits show nothing.
    int lastAttackMove = -1;

    std::vector<_StepUnit> stepLog;  ///< The current step; the first unit holds the state before it.
    _StepUnit currentUnit;
    Playback playback;

private:
    int readPool(int side, BatDataType type) const;
    int minimumHp() const;

    void update_stack() { pending.actingSide = actingSide; }
    void dispose_battle_stack();
    void applyChange(const StepFrame::Change& change);
    void takeItemAway(int slot, int marker);
    void applyLifeSteal(int damage);
    void applyBleedingGem();
    /// Notes in a unit the step, who is shown as struck, and both sides' health as it is now.
    void snapshot(_StepUnit& unit, int target) const;
    /// Appends the current unit to the log and begins a fresh one.
    void closeUnit();

    void noteWeapons() const;
    bool tryPassiveRevive();
    void strikeFollowUps();
    void closeBuffUnit();
    void regenerate();
    void tickMoveRecords();
    void offerSpider();

    void play(const Next& next);
    void playTick();
    bool showNextLine();

    bool actionIsTaken(const BuffUnit* stun);
    void actAutomatically();
    void drinkWithMonk();
    bool breatheThenStrike();
    void useRandomMove();
    bool useMoveOrStrike(int move);

    void endArrangedFight(const EndCallback& onEnd);
    void collectLoot();
    void settleWin(const EndCallback& onEnd);
    void payOut(int money);
    /// Leaves out of the loot the pieces that the bag has no room for, which stay where they fell; false when there
    /// were any.
    bool keepWhatFits();
    void rollBackOpponent();

    int m_followUpMove = -1;
    bool m_followUpAllowed = false;
    std::vector<int> m_lostBagSlots;
    Next m_afterPlayback;
};
