#pragma once

#include <string>
#include <vector>

enum class DaysUnitOper { kDescribe = 1, kGrant = 2 };

/// A week's sign-in rewards, read from a text "day:unit|unit|...". A unit is "kind,value" or "kind,value,extra", and
/// most kinds grow with the time that the hero has played in all his lives.
struct SignDaysUnit {
    /// What granting answers.
    static constexpr const char* kGranted = "0";
    static constexpr const char* kNotLearned = "-1";
    /// Items that the bag has no room for, which are not given.
    static constexpr const char* kBagFull = "-2";

    explicit SignDaysUnit(std::string rewardText);

    /// A unit's kind; -1 for an empty unit or none.
    int getTypeAt(int index) const;
    std::string getDescAt(int index) const { return runDaysUnitOper(index, DaysUnitOper::kDescribe); }
    /// Describes or grants a unit. For a malformed unit, or none, it does nothing and answers an empty text.
    std::string runDaysUnitOper(int index, DaysUnitOper oper) const;

    /// -1, and no units, when the text has no colon.
    int day = -1;
    int count = 0;
    std::vector<std::string> units;
    std::string text;
};
