#pragma once

// The meaning of every slot of the hero's three saved int arrays. The numbers are part of the save
// format. A `kFirst...` constant starts a run whose length is the `...Count` on the next line, and
// `kFirst... + N` names a member of the run; a namespace's `kCount` is the length of its array. The
// build refuses two names for one slot of an array and a slot past its `kCount`
// (tools/check_slots.py), so a constant here is a plain number, a member, a `...Count` or a
// `kLast...` that ends a range and holds no slot of its own.

/// Slots of `Player::ud`: what the regions and the online activities remember about the hero.
namespace Ud {
// Horse race
constexpr int kFirstRacePick = 0;  ///< the horses bet on, 0-14
constexpr int kRacePickCount = 3;
constexpr int kRaceClock = 3;           ///< seconds since the bet; 0 without one
constexpr int kFirstHorseProgress = 4;  ///< 0-99 running, 100 + k finished in place k + 1
constexpr int kHorseCount = 15;

// Hero cards
constexpr int kFirstCard = 20;  ///< copies held: normal + 100 x silver + 10000 x gold
constexpr int kCardCount = 108;
constexpr int kCardSetRewardTaken = 128;  ///< 1 once the full set has been rewarded

// The rich men's houses, the stronghold and the county office
constexpr int kPurchaseRequest = 129;      ///< 0 door shut, 1 open, 2-4 the goods asked for
constexpr int kSwornSibling = 130;         ///< 0 door shut, 1 open, 10 + the sibling's sect
constexpr int kRescueState = 131;          ///< 0 not asked, 1 asked, 2 freed, 3 thanked
constexpr int kStrongholdProgress = 132;   ///< bits: campaign running, stairs opened, reveal played
constexpr int kCampaignDay = 133;          ///< game day on which a campaign was last accepted
constexpr int kButlerSteps = 134;          ///< bit i: the butler of house i is satisfied
constexpr int kThiefWatchSeconds = 135;    ///< seconds since the watch's last check
constexpr int kThiefWatchChecks = 136;     ///< checks made so far; never reset
constexpr int kThiefWatchState = 137;      ///< 0 none, -1 on watch, 1 reward due, -2 paid
constexpr int kStrongholdNpcsShown = 138;  ///< bit n: the n-th of the stronghold's people is there

// Martial school
constexpr int kSchoolBought = 139;  ///< 1 once the school is the hero's
constexpr int kFirstStudent = 140;  ///< a student's level; 0 for an empty place
constexpr int kStudentCount = 5;
constexpr int kSchoolMoney = 145;        ///< money the school has earned in all
constexpr int kSchoolExp = 146;          ///< experience the school has earned in all
constexpr int kSchoolPotential = 147;    ///< potential the school has earned in all
constexpr int kChallengerSeconds = 148;  ///< seconds since the challenger last left
constexpr int kSchoolSeconds = 149;      ///< seconds of school time in all
constexpr int kChallengerHours = 150;    ///< hours charged for his wait; -1, -2 after a win, a loss

constexpr int kBossesBeaten = 151;  ///< opens the next sect's pages

// Underworld
constexpr int kCaptureExp = 152;          ///< experience at the last capture; 0 when never taken
constexpr int kUnderworldStage = 153;     ///< 0 alive, 1 taken, one more for each judge beaten
constexpr int kFormerLivesMinutes = 154;  ///< played minutes given up at the well of youth
constexpr int kTorturersBeaten = 155;     ///< bits 0-19 the torturers, bit 20 the poet returned
constexpr int kGhostHunt = 156;           ///< bit 0 taken, bits 1-6 ghosts caught, 0x100 brush wielded
constexpr int kCaptureYear = 157;         ///< game year of the last capture

// Daily online activities
constexpr int kSignIn = 158;               ///< signs this week + 10 x week + 1000 x (last day + 1)
constexpr int kDungeonDays = 159;          ///< 10000 x last day of dungeon 1 + that of dungeon 2
constexpr int kMarketAndDungeonDay = 160;  ///< 10000 x market's reset day + last day of dungeon 3
constexpr int kMarketPurchases = 161;      ///< today's three black-market counts, base 1000
constexpr int kTransferDay = 162;          ///< low four digits: day of the last save transfer
constexpr int kVideoRewardTime = 163;      ///< Unix time of the last video reward
constexpr int kPortAndDuelDay = 164;       ///< 10000 x last day at the port + last day of the duel
constexpr int kPortKills = 165;            ///< bit n: the n-th of the port's gang was beaten today
constexpr int kPortHints = 166;            ///< bits: hints heard today and their variants

// Tang clan castle
constexpr int kEldersBeaten = 167;      ///< bits 0-3 the four elders, bit 4 their room opened
constexpr int kPuzzleDigits = 168;      ///< the hidden-weapon room's code as entered so far
constexpr int kBoxWeaponsLoaded = 169;  ///< hidden weapons loaded into the clan's box, 0-6

// The quest steps of content/quest_steps.tsv, by the step's id: 0 not given, then `QuestStep::State`
constexpr int kFirstStep = 170;
constexpr int kStepCount = 40;

// The hero himself
constexpr int kPlacesVisited = 251;   ///< bit 0: the Miao village, which opens the flight there
constexpr int kKeepPortrait = 252;    ///< not 0: a worn skin does not change the hero's look
constexpr int kGrowthFraction = 253;  ///< ten-thousandths of a minute left over by growth pills
constexpr int kSaveStage = 255;       ///< one-time conversions of old saves done so far, 0-2

constexpr int kCount = 256;
}  // namespace Ud

/// Slots of `Player::puren`: what the hero owns and has become.
namespace Puren {
constexpr int kVillaLevel = 0;       ///< 0-10
constexpr int kSpouseSprite = 1;     ///< image id of the spouse's figure; 0 when there is none
constexpr int kFurniture = 2;        ///< furniture of old saves; -1 once it has been paid out
constexpr int kBagExtensions = 3;    ///< each adds eight bag slots
constexpr int kBoxCapacity = 4;      ///< usable storage-box slots; 0 without a locker
constexpr int kJadeBed = 5;          ///< 1 once bought
constexpr int kExtraSkillSlots = 6;  ///< bought at the villa
constexpr int kLastFurniture = 10;   ///< old saves kept furniture in the slots up to this one
constexpr int kBankPrincipal = 14;
constexpr int kBankInterest = 15;
constexpr int kFame = 16;       ///< reputation; negative for a villain
constexpr int kLooksCare = 17;  ///< hundredths of a looks level, won and lost in childhood

/// The self-made weapon's sockets by kind: 0 locked, 1 empty, 2-6 the grade of the gem.
constexpr int kFirstSocket = 18;
constexpr int kSocketCount = 14;
constexpr int kForceSocket = kFirstSocket + 7;
constexpr int kAgilitySocket = kFirstSocket + 8;
constexpr int kSavvySocket = kFirstSocket + 9;
constexpr int kAptitudeSocket = kFirstSocket + 10;

constexpr int kSwitches = 32;  ///< `PSwitch` bits

// Permanent attribute bonuses
constexpr int kForceBonus = 33;
constexpr int kAgilityBonus = 34;
constexpr int kSavvyBonus = 35;
constexpr int kAptitudeBonus = 36;

constexpr int kFirstLeaderKills = 37;  ///< counted wins over each sect's leader, by sect id
constexpr int kLeaderCount = 12;
constexpr int kLeaderFightsToday = 50;  ///< 10000 x counted fights + the day they belong to

constexpr int kCount = 64;
}  // namespace Puren

/// Slots of `Player::lasting_tasks`: quests and effects that outlive a run of the game.
namespace Lasting {
constexpr int kSnowLeaderTaught = 0;  ///< 1 once the snow sect's leader has improved his move
constexpr int kAltarStage = 1;        ///< altars cleared, 0-8
constexpr int kForgeTestPassed = 2;   ///< 1 opens the forge valley

// The self-made weapon
constexpr int kForgeExpUsed = 3;         ///< experience that forging has used up
constexpr int kWeaponAwaitsName = 4;     ///< 1: it is named at the next start
constexpr int kWeaponType = 5;           ///< blade, sword, staff or whip
constexpr int kForgeFactor = 7;          ///< factor of the first grade roll
constexpr int kWeaponForged = 9;         ///< 1: it is rebuilt at every world entry
constexpr int kWeaponGrade = 10;         ///< first-stage grade + 1000 x second-stage grade
constexpr int kPendingWeaponGrade = 38;  ///< the grade it gets once it is named
constexpr int kWeaponFirstRoll = 39;     ///< 2 once the first grade has been rolled

constexpr int kOwnsVilla = 6;         ///< 1 once the valley is won from the bandit king
constexpr int kForcePillsTaken = 13;  ///< pills that had an effect

// Tournament
constexpr int kTournamentEntry = 14;  ///< 0 unknown, 1 invited, 2 arrived, else the year entered
constexpr int kRingLevel = 15;
constexpr int kTournamentAward = 16;  ///< the run of wins, plus 10000 while an award waits
constexpr int kTournamentWins = 17;
constexpr int kTournamentLosses = 18;
constexpr int kTotalRingWins = 19;
constexpr int kTotalRingLosses = 20;
constexpr int kBestRingLevel = 21;

// Online rewards
constexpr int kHpBonus = 22;                ///< permanent hit points
constexpr int kPotentialBonusSeconds = 23;  ///< time left of the potential multiplier
constexpr int kPotentialBonusRate = 24;     ///< that multiplier; 0 stands for 10

constexpr int kTollGateOpen = 36;  ///< 1 once the highwayman has been beaten
constexpr int kRunesLearned = 37;  ///< bits 0-2 the rune drawings, bits 3-5 the incantations

constexpr int kCount = 40;
}  // namespace Lasting

/// Slots of `Player::select_skills`. They are numbered like the skill types.
namespace Selected {
constexpr int kFist = 0;
constexpr int kWeapon = 1;
constexpr int kLight = 2;
constexpr int kForce = 3;  ///< up to three skill ids, one a byte
constexpr int kParry = 4;
constexpr int kKnowledge = 5;
constexpr int kSpell = 6;
constexpr int kCount = 8;
}  // namespace Selected

/// Slots of `Player::equips` with a fixed role; the catalogue names the slot of other armour.
namespace Equip {
constexpr int kSkin = 11;
constexpr int kWeapon = 15;
constexpr int kCount = 16;
}  // namespace Equip
