#include "Interface/StreetLayer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Core/Combat/Battle.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Player/SafeStore.h"
#include "Core/Player/Setting.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/Input.h"
#include "Core/Shell/LREventListener.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Shell/Vesk.h"
#include "Core/Shell/VeskTemp.h"
#include "Interface/AlertLayer.h"
#include "Interface/Golbal.h"
#include "Interface/Popups.h"
#include "Interface/StatusBar.h"
#include "Interface/UIDefine.h"
#include "Online/Online.h"
#include "Online/VskCloud.h"
#include "Platform/Device/Clock.h"
#include "Platform/Strings.h"

using platform::KeyCode;

namespace {

constexpr int kPopupTag = 179;
constexpr int kHour = 3600;
constexpr int kColumns = 5;
constexpr std::array<const char*, PadKey::kCount> kKeyLabels{"设置", "左左", "上", "右右", "取消", "轻功", "左", "下", "右", "确认"};

struct PadLayout {
    platform::Size key;
    std::array<float, kColumns> columns;
    std::array<float, 2> rows;
};

PadLayout portraitPad(const Dz& layout) {
    const float width = layout.designSize.width;
    const float gap = 20 * layout.unit();
    const float across = (width - 4 * gap) / kColumns;
    const float high = layout.keyHeight > 0 ? layout.keyHeight : std::trunc(across * 0.89F);
    return {{across, high},
            {gap + across / 2, width / 2 - across, width / 2, width / 2 + across, width - gap - across / 2},
            {Video::gameFrame.y - high, Video::gameFrame.y - 2 * high}};
}

/// The arrows stand at the left, the other four keys at the right.
PadLayout landscapePad(const Dz& layout) {
    const float gap = 20 * layout.unit();
    const float high = std::min(layout.designSize.height * 0.15F - 6, 160.0F);
    const float across = 1.55F * high;
    const float left = gap + layout.sideInset + across / 2;
    const float right = layout.designSize.width - left;
    return {{across, high},
            {right - gap - across, left, left + across, left + 2 * across, right},
            {layout.sideInset + 1.5F * high, layout.sideInset + 0.5F * high}};
}

int padKeyOf(KeyCode code) {
    switch (code) {
        case KeyCode::Up: case KeyCode::W: return PadKey::kUp;
        case KeyCode::Down: case KeyCode::S: return PadKey::kDown;
        case KeyCode::Left: case KeyCode::A: return PadKey::kLeft;
        case KeyCode::Right: case KeyCode::D: return PadKey::kRight;
        case KeyCode::Q: return PadKey::kFastLeft;
        case KeyCode::E: return PadKey::kFastRight;
        case KeyCode::Enter: case KeyCode::Space: return PadKey::kConfirm;
        case KeyCode::Escape: return PadKey::kCancel;
        case KeyCode::F: return PadKey::kFly;
        case KeyCode::F1: return PadKey::kSettings;
        default: return ButtonLayer::kNone;
    }
}

bool isDoubleArrow(int index) {
    return index == PadKey::kFastLeft || index == PadKey::kFastRight;
}

void refreshSpouseSave(int /*timer*/) {
    constexpr std::size_t kShortestId = 4;
    if (Player::si()->consort_name.size() < kShortestId) return;
    const std::int64_t age = std::int64_t{SafeStore::secondsOfNow()} - Setting::getInt("update_consort_save", 0);
    if (age <= std::int64_t{DataSync::online_getInt("consort_save_sep", 24)} * kHour) return;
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
    m_settingsClosed = platform::observe(kSettingsClosedNotification, [this](const auto&) { m_statusBar->batteryUpdate(); });
    m_mailChanged = platform::observe(kMailNotification, [this](const auto&) { m_statusBar->updateMailIcon(); });
    Vesk::VeskDelay(2, refreshSpouseSave);
}

void StreetLayer::buildPad() {
    const Dz& layout = *Dz::si();
    const PadLayout pad = layout.isLandscape ? landscapePad(layout) : portraitPad(layout);
    for (int index = 0; index < PadKey::kCount; ++index)
        addButton(*this, kKeyLabels[index], {pad.columns[index % kColumns], pad.rows[index / kColumns]}, pad.key, pad.key.height / 4);
    if (Setting::getInt("lookhelp", 0) == 0) addBadge(PadKey::kSettings, 0.4375F * layout.unit());
}

void StreetLayer::onTouchEnded(const platform::Touch& touch) {
    m_isTouching ? release() : m_statusBar->onTap(touch.location);
}

bool StreetLayer::onKey(const platform::KeyEvent& event) {
    if (const int index = padKeyOf(event.code); index != kNone) pressWithKey(index, event);
    return true;
}

void StreetLayer::onBtnUpInsideAtIndex(int index) {
    if (index == PadKey::kSettings) {
        if (Vesk::isCreating) return;
        Online::event("setting", "btn_in");
        openSettings(*this);
    } else if (isDoubleArrow(index) && LREventListener::isTopEvnetResponder()) {
        // Stays as the held key, and so walks on, until another is touched.
        m_touchIndex = index;
    } else if (index != PadKey::kFly || Battle::sBattle == nullptr || Vesk::fly_menu_type == FlyKey::kFly) {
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
    if (use == std::exchange(key.lastState, use)) return;
    setBtnStateAtIndex(PadKey::kFly, use == FlyKey::kDisabled ? SBtnState::kDisabled : SBtnState::kNormal);
    if (use == FlyKey::kDisabled) return;
    key.content->setText(use == FlyKey::kAutoAttackRunning ? "取消自动" : use == FlyKey::kAutoAttackOffered ? "自动攻击" : "轻功");
}

void StreetLayer::updateSep5s(float /*dt*/) {
    if (Vesk::sRunStatus == Vesk::RS_RUNNING && Vesk::PLAYING) VeskTemp::TimerFunc();
}

void StreetLayer::mailCheckUpdate() {
    constexpr int kMailMinute = 5;
    const std::int64_t now = SafeStore::secondsOfNow();
    if (platform::utcCalendar(now).minute != kMailMinute && now - m_lastMailTime <= kHour) return;
    m_lastMailTime = now;
    VskCloud::getMailsInBackgroud({});
}

void StreetLayer::onceTipsLogic(float /*dt*/) {
    const int owed = Player::si()->buchangDuplicSkillError();
    if (owed <= 100) return;
    Player::si()->potential += owed;
    Video::VideoShowTips(platform::format(
        "对部分技能可能丢失深感抱歉，由于信息缺乏，不能完全恢复，故补偿%d点潜能，以弥补丢失的技能，再次表示歉意！", owed));
}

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
