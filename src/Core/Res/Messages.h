#pragma once

/// The fixed messages that screens of several subsystems share; read one with `Res::message`.
enum class Message {
    kNoForceSkill = 1,
    kNoSpellSkill,
    kForceBoostLimit,  ///< %d the limit
    kManaBoostLimit,   ///< %d the limit
    kForceSkillTooLow,
    kSpellSkillTooLow,
    kFlyNeedsForce,
    kFlyNeedsSkill,
    kFlyWhileEscorting,
    kVictory,  ///< %d money, %s items
    kConfirmButtons,
    kTidyButtons,
    kNeedsSpider,
    kBaseSkillMissing,
    kPracticeNeedsMaster,
    kPracticeNeedsForce,
    kPracticeNeedsWeapon,
    kPracticeWhileWounded,
    kPotentialSpent,
    kExperienceTooLow,
    kTuitionMissing,
    kMasterSurpassed,
    kSkillImproved,
    kKeepStudying,
    kComeBackExperienced,
    kReallyQuit,
    kSaveBeforeQuit,
    kTooYoungToMarry,
    kTaoistCannotMarry,
    kNoHouseToMarry,
    kNotWounded,
    kHealingDone,
    kTooWoundedToHeal,
    kHealingNeedsForce,
    kHealingEffort,
    kHealingRelief,
    kHealingBegins,
    kFullOfVigour,
    kBreathNeedsForce,
    kBreathDone,
    kUnmarriedWoman,
    kUnmarriedMan,
    kHusbandIs,  ///< %s his name
    kWifeIs,     ///< %s her name
    kNpcView,    ///< %s name, %d age, %s skill word, %s blow word, %s remark, %s carried items, %s description
};
