#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "Core/Player/DataSync.h"
#include "Core/Player/HeroPoints.h"
#include "Core/Player/Player.h"
#include "Core/Player/SafeStore.h"
#include "Core/Player/Setting.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Skill.h"
#include "Core/Shell/Vesk.h"
#include "Platform/Storage/KeyValueStore.h"

bool Player::Save() const {
    if (key > build && DataSync::online_getInt("notsv_errbud", 1) != 0) return false;
    return Setting::save(toSaveString(), Setting::kCurrentSlot);
}

bool Player::load() {
    constexpr std::size_t kLongestMark = 5;
    const std::string legacy = Setting::get(Setting::kLegacySlot);
    if (Setting::get(Setting::kCurrentSlot).empty() && legacy.size() > kLongestMark) {
        Setting::save(legacy, Setting::kCurrentSlot);
        Setting::save("O", Setting::kLegacySlot);
        Setting::saveSafe("tmpSv", legacy);
    }
    return loadStr(Setting::get(Setting::kCurrentSlot));
}

bool Player::Clean() {
    return Setting::save("D", Setting::kCurrentSlot);
}

void Player::checkVersion() const {
    constexpr int kLastOldTestBuild = 149;
    if (!DataSync::isXianshang() && key > kLastOldTestBuild) return;
    if (key > build) Setting::showChangeToNew(1);
}

bool Player::copyConsortSkill(std::vector<int>& list, int& count) {
    constexpr int kExpForAllSkills = 3'000'000;
    const std::string text = Setting::get(Setting::kSpouseSlot);
    if (text.empty()) return false;
    const auto spouse = std::make_unique<Player>();
    spouse->loadStr(text);
    si()->puren[Puren::kSpouseSprite] = spouse->meImgOff() + 1;
    const int firstWithheld = si()->exp < kExpForAllSkills ? SkillId::kImmortalForce : Skill::ct_skill;
    list = {0};
    for (const SkillSlot& skill : spouse->skills)
        if (skill.id < firstWithheld) list.insert(list.end(), {skill.id, skill.level});
    list[0] = count = static_cast<int>(list.size() / 2);
    return true;
}

void DataSync::tellOfWriting(bool written) {
    // Once each, so that autosaves which keep failing do not keep interrupting him. The notice stays until he acts, or
    // long enough to be read by one who looked away.
    constexpr float kNoticeSeconds = 10;
    static bool failing = false;
    if (written != failing) return;
    failing = !written;
    showHUD(failing ? "存档失败，进度没能写入磁盘" : "存档已恢复正常，进度已写入磁盘", kNoticeSeconds);
}

namespace {

/// Stamps the time of the save and puts the user configuration and the hero into the store; false when the hero was
/// refused.
bool keepAll() {
    // Without a clock to trust, the stamp lies so far ahead that no time away is credited.
    const bool trusted = SafeStore::isTimeOnline() || DataSync::online_getInt("qzhi_bgtime", 1) == 0;
    Vesk::intoBackgroudTime = trusted ? SafeStore::secondsOfNow() : std::numeric_limits<int>::max();
    points::hero::community.keepConfiguration();
    return !Vesk::isCreating && Player::si()->Save();
}

bool writeAll() {
    return SafeStore::saveToFile({{"ibgt", std::to_string(Vesk::intoBackgroudTime)}});
}

/// Whether the store's entries differ from those last written only in what the hero's clocks change by themselves; the
/// time of the save is an entry of the plain store, which holds all the others already.
bool onlyTheClocksChanged() {
    const auto& written = SafeStore::writtenEntries();
    const auto& now = SafeStore::storeCache;
    const std::string hero = Setting::slotKey(Setting::kCurrentSlot);
    return platform::KeyValueStore::current->isWritten() && written.size() == now.size() &&
           std::ranges::equal(now, written, [&](const auto& one, const auto& other) {
               return one.first == other.first &&
                      (one.second == other.second ||
                       (one.first == hero && Player::sameBesidesClocks(one.second, other.second)));
           });
}

}  // namespace

bool DataSync::saveAllData() {
    const bool heroKept = keepAll();
    return writeAll() && heroKept;
}

bool DataSync::autosave() {
    // As long as the game waits before its first save.
    constexpr double kClockSeconds = 300;
    const bool heroKept = keepAll();
    const double age = SafeStore::systemTimeOfNow() - SafeStore::writtenAt();
    if (std::abs(age) < kClockSeconds && onlyTheClocksChanged()) return heroKept;
    return writeAll() && heroKept;
}
