/*
 * Hosts the running game and connects it with the pad, the status bar and the timers. The
 * constructor starts the game, sets the timers and then builds the pad. Presses reach the game
 * through Input, except those for the settings and, in a fight, for the fly key's automatic
 * attack; walking keys that are held or latched are repeated by a timer. Each frame runs the
 * engine's clock and then matches the fly key to the fight.
 */
#include "Interface/StreetLayer.h"

#include <algorithm>

#include "Core/Combat/Battle.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Player/SafeStore.h"
#include "Core/Player/Setting.h"
#include "Core/Screen/Golbal.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/Input.h"
#include "Core/Shell/LREventListener.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Shell/Vesk.h"
#include "Core/Shell/VeskTemp.h"
#include "Interface/AlertLayer.h"
#include "Interface/Pad.h"
#include "Interface/Popups.h"
#include "Interface/StatusBar.h"
#include "Interface/UIDefine.h"
#include "Online/Online.h"
#include "Online/VskCloud.h"
#include "Platform/Device/Clock.h"
#include "Platform/Device/Desktop.h"
#include "Platform/Scene/Sprite.h"
#include "Platform/Strings.h"

namespace {

constexpr int kPopupTag = 179;
constexpr int kHour = 3600;

bool isDoubleArrow(int index) {
    return index == PadKey::kFastLeft || index == PadKey::kFastRight;
}

/// A picture among the resources that is named like a key's label takes the label's place.
void showPictureOfLabel(const SBtn& key) {
    const auto picture = platform::Sprite::create(key.content->text());
    if (!picture) return;
    const platform::Size size = key.normalBg->size();
    key.content->setText("");
    // The key's shorter side sets the size: on a key of 200 by 110, a picture 154 high is scaled
    // by 0.7 * 110 / 154 = 0.5.
    picture->setScale(0.7F * std::min(size.width, size.height) / picture->size().height);
    picture->setPosition({0, key.content->size().height / 2});
    key.content->addChild(picture);
}

/// Writes a small grey word at the foot of a key.
void engrave(const SBtn& key, const char* word) {
    constexpr platform::Color kGrey{45, 45, 45, 130};
    const auto [width, height] = key.normalBg->size();
    for (const auto& face : {key.normalBg, key.pressedBg})
        face->add<platform::Label>(word, 0.15F * height, kGrey)->setPosition({width / 2, 0.27F * height});
}

const char* flyKeyLabel(int use) {
    if (use == FlyKey::kAutoAttackRunning) return "取消自动";
    return use == FlyKey::kAutoAttackOffered ? "自动攻击" : pad::labelOf(PadKey::kFly);
}

// Asks for the spouse's save again once the last request is older than the interval. At 24 hours
// the limit is 86400 seconds, and an age of exactly that is still too young. The sums are done in
// 64 bits, so a large interval cannot overflow.
void refreshSpouseSave(int /*timer*/) {
    constexpr std::size_t kShortestId = 4;
    if (Player::si()->consort_name.size() < kShortestId) return;
    const std::int64_t age = std::int64_t{SafeStore::secondsOfNow()} - Setting::getInt("update_consort_save", 0);
    if (age <= std::int64_t{DataSync::online_getInt("consort_save_sep", 24)} * kHour) return;
    // Noted before the request is sent, so a failed download also waits the full interval.
    Setting::saveInt(SafeStore::secondsOfNow(), "update_consort_save");
    Online::downloadConsortSaveAppend();
}

}  // namespace

StreetLayer::StreetLayer() {
    const Vesk game(add<platform::ColorLayer>(Video::VideoBgColorWithId(Setting::getThemeId())).get());
    if (Vesk::sRunStatus == Vesk::RS_UNINITIALIZED) Vesk::sRunStatus = Vesk::RS_RUNNING;
    Vesk::BatSepTime = Setting::getBattleSep();

    // The clock comes last, as it flushes what the others have drawn.
    schedule([this](float dt) { updateKey(dt); }, 1.0F / 15);
    schedule(updateSep5s, VeskTemp::kTickSeconds);
    schedule([this](float) { mailCheckUpdate(); }, 60, 0.5F);
    scheduleOnce(onceTipsLogic, 0.5F);
    scheduleEachFrame([this](float dt) { updateGameTime(dt); });

    buildPad();
    m_statusBar = add<StatusBar>();
    m_settingsClosed = platform::observe(kSettingsClosedNotification, [this](const auto&) { onSettingClose(); });
    m_mailChanged = platform::observe(kMailNotification, [this](const auto&) { onMailCallback(); });
    Vesk::VeskDelay(2, refreshSpouseSave);
}

// Adds the keys in the order of PadKey, so that a button's index is its key code;
// onBtnUpInsideAtIndex and the use of m_btns in updateGameTime rely on it.
void StreetLayer::buildPad() {
    for (int index = 0; index < PadKey::kCount; ++index) {
        const platform::Rect place = pad::placeOf(index);
        const SBtn& key = addButton(*this, pad::labelOf(index), place.centre(), place.size(), place.height / 4);
        showPictureOfLabel(key);
        if (platform::desktop().hasKeyboard()) engrave(key, pad::shortcutOf(index));
    }
    if (Setting::getInt("lookhelp", 0) == 0) addBadge(PadKey::kSettings, 0.4375F * Dz::si()->unit());
}

void StreetLayer::onSettingClose() {
    m_statusBar->batteryUpdate();
}

void StreetLayer::onMailCallback() {
    m_statusBar->updateMailIcon();
}

// A touch that holds no key goes to the status bar, which checks for itself whether the date was
// hit.
void StreetLayer::onTouchEnded(const platform::Touch& touch) {
    m_isTouching ? release() : m_statusBar->onTap(touch.location);
}

bool StreetLayer::onKey(const platform::KeyEvent& event) {
    if (const std::optional<int> index = pad::keyPressedBy(event.code)) pressWithKey(*index, event);
    return true;
}

// While isTopEvnetResponder holds, a double arrow is latched in m_touchIndex instead of being sent
// as one tap, and updateKey then repeats it.
void StreetLayer::onBtnUpInsideAtIndex(int index) {
    if (index == PadKey::kSettings) {
        if (Vesk::isCreating) return;
        Online::event("setting", "btn_in");
        openSettings(*this);
    } else if (isDoubleArrow(index) && LREventListener::isTopEvnetResponder()) {
        // Stays as the held key, and so walks on, until another is touched.
        m_touchIndex = index;
    } else if (index != PadKey::kFly || Battle::sBattle == nullptr || Vesk::fly_menu_type == FlyKey::kFly) {
        // Takes the ordinary keys, a double arrow that did not latch, and the fly key outside a
        // fight or while its use is kFly. In a fight with kDisabled the fly key matches no branch
        // and does nothing.
        Input::VeskProcessKey(index, Key::kTapSeconds);
    } else if (Vesk::fly_menu_type == FlyKey::kAutoAttackRunning) {
        Battle::sBattle->endAutoAttack();
    } else if (Vesk::fly_menu_type == FlyKey::kAutoAttackOffered) {
        Battle::sBattle->beginAutoAttack();
    }
}

void StreetLayer::updateKey(float dt) const {
    if (isDoubleArrow(m_touchIndex) || m_touchIndex == PadKey::kLeft || m_touchIndex == PadKey::kRight)
        Input::VeskProcessKey(m_touchIndex, dt);
}

void StreetLayer::updateGameTime(float dt) {
    RunLoop::RunEngineClock(dt);
    if (Battle::sBattle == nullptr) Vesk::fly_menu_type = FlyKey::kFly;
    const int use = Vesk::fly_menu_type;
    SBtn& key = m_btns[PadKey::kFly];
    // The key remembers the use it last showed, so its state and label are set only on a change
    // and not in every frame.
    if (use == std::exchange(key.lastState, use)) return;
    setBtnStateAtIndex(PadKey::kFly, use == FlyKey::kDisabled ? SBtnState::kDisabled : SBtnState::kNormal);
    if (use != FlyKey::kDisabled) key.content->setText(flyKeyLabel(use));
}

void StreetLayer::updateSep5s(float /*dt*/) {
    if (Vesk::sRunStatus == Vesk::RS_RUNNING && Vesk::PLAYING) VeskTemp::TimerFunc();
}

// Called every minute. m_lastMailTime starts at 0, so the first call asks at once: a start at
// 10:40 asks then, and again at 11:05. The limit of an hour covers a minute 5 that was missed.
void StreetLayer::mailCheckUpdate() {
    constexpr int kMailMinute = 5;
    const std::int64_t now = SafeStore::secondsOfNow();
    if (platform::utcCalendar(now).minute != kMailMinute && now - m_lastMailTime <= kHour) return;
    m_lastMailTime = now;
    VskCloud::getMailsInBackgroud({});
}

void StreetLayer::onceTipsLogic(float /*dt*/) {
    constexpr int kNotWorthTelling = 100;
    const int owed = Player::si()->buchangDuplicSkillError();
    // A debt of 100 pays nothing, one of 101 is paid in full.
    if (owed <= kNotWorthTelling) return;
    Player::si()->potential += owed;
    Video::VideoShowTips(platform::format(
        "对部分技能可能丢失深感抱歉，由于信息缺乏，不能完全恢复，故补偿%d点潜能，以弥补丢失的技能，再次表示歉意！",
        owed));
}

// The tip is added only when no popup is up. A replacement takes over the earlier one's tip, so
// that however many popups follow each other, the single removeTip in popupCallback balances it.
void StreetLayer::showPopup(const std::string& title, const std::string& message) {
    if (const Ptr earlier = childByTag(kPopupTag)) {
        earlier->removeFromParent();
    } else {
        Golbal::addTip();
    }
    const auto alert = add<AlertLayer>(1);
    alert->setTag(kPopupTag);
    alert->setAlert(title, message, "知道了");
    alert->m_callback = popupCallback;
}

void StreetLayer::popupCallback(int /*button*/, int /*tag*/) {
    Vesk::BackgroudTimeApplyToPlayerTimeFunc();
    Vesk::BackgroudTimeApplyToPlayerFPMPPract();
    Golbal::removeTip();
}
