/*
 * Carries the application through launch, leaving and returning. Launch loads the store and builds
 * the scene; leaving saves, and returning may reward a rating and then starts the update check
 * again. Time away is settled in a later step: `applicationShowTipsIfneed` notes the stamp it is
 * measured from, and `showInbackgroudTimeTip` measures, caps and credits it. The street layer is
 * held weakly from launch on, so a popup is skipped when the layer is gone.
 */
#include "App/GameApp.h"

#include <algorithm>
#include <cmath>

#include "App/Environment.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Player/SafeStore.h"
#include "Core/Player/Setting.h"
#include "Core/Res/Ids.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/GameCenter.h"
#include "Core/Shell/Saturate.h"
#include "Core/Shell/Vesk.h"
#include "Interface/Popups.h"
#include "Interface/StreetLayer.h"
#include "Interface/UIDefine.h"
#include "Online/Daily/NetTaskExt.h"
#include "Online/Online.h"
#include "Platform/Scene/Director.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/KeyValueStore.h"
#include "Platform/Strings.h"

namespace {

constexpr int kMinute = 60;

void rewardRating(Player& hero) {
    constexpr int kSecondsToRate = 40;
    constexpr int kSecondsBetweenRewards = 432000;
    constexpr int kLowestLevel = 16;
    const std::int64_t sentAt = GameCenter::backforEvalet;
    if (sentAt < 1 || SafeStore::timeOfNow() - sentAt <= kSecondsToRate) return;
    // At least 432000 seconds, five days, must lie between the stamp of the last reward and this
    // one. Before the first reward the stored stamp reads as 0, so the test passes.
    if (sentAt - Setting::getInt("ratever", 0) <= kSecondsBetweenRewards) return;
    if (hero.ExistItem(ItemId::kMilitiaSuitHead, 1) >= 0 || hero.GetPlayerLevel() < kLowestLevel) return;
    // The stamp is saved only when the item was really gained, so a failed gain does not start the
    // five days.
    if (hero.GainOneItem(ItemId::kMilitiaSuitHead)) Setting::saveInt(saturate(sentAt), "ratever");
}

/// The window in which the smallest text of the screen is still as many pixels high as Chinese needs to be read:
/// at nine the strokes of 顽 run together.
platform::Size smallestLegibleWindow() {
    constexpr float kLegiblePixels = 10;
    const platform::Director& director = platform::Director::instance();
    const platform::Size frame = director.frameSize();
    const platform::Vec2 toFrame = director.sceneToWindow(frame).scale;
    // The smaller scale decides, as text is illegible once either direction is too small; `abs`
    // allows for an axis that is flipped. If the text comes to 20 pixels, the share is 0.5 and a
    // frame of 1136x640 gives 568x320.
    const float pixels = Video::kSmallestTextSize * Video::SCALE * std::min(std::abs(toFrame.x), std::abs(toFrame.y));
    const float share = kLegiblePixels / pixels;
    return {std::ceil(frame.width * share), std::ceil(frame.height * share)};
}

/// Why the time away cannot be trusted; null when it can.
const char* objectionToTimeAway() {
    // Bit 0 of `nt_chk` turns both checks on, and the default has it set. The network is asked
    // only after the local time has passed.
    if ((DataSync::online_getInt("nt_chk", 0xFFFFFF) & 1) == 0) return nullptr;
    if (!NetTaskExt::p_checkLocalTime()) return "本地时间异常，本次后台无效";
    return NetTaskExt::p_checkNetwork() ? nullptr : "网络未连接，本次后台无效";
}

}  // namespace

bool GameApp::applicationDidFinishLaunching() {
    platform::Director& director = platform::Director::instance();
    director.setTitle(kTitle);
    // Hooked up before the store is loaded, so that writes made during launch are reported too.
    platform::KeyValueStore::current->onWrite = DataSync::tellOfWriting;
    SafeStore::loadFromFile();
    SafeStore::initTime();
    DataSync::onlineComplete(false);
    Dz::si()->setAspectRatio(director.frameSize());
    // Clamped before the division, so the interval stays between 1/60 of a second and a whole one;
    // the default of 2 gives 1/30.
    director.setFrameInterval(std::clamp(DataSync::online_getInt("fpsin60a", 2), 1, 60) / 60.0F);
    platform::addSearchPath("res");

    const auto scene = std::make_shared<platform::Scene>();
    GameCenter::rootScene = scene.get();
    GameCenter::rewardPlayer = playRewardVideo;
    director.runScene(scene);
    const auto street = std::make_shared<StreetLayer>();
    scene->addChild(street, -1);
    m_streetLayer = street;
    director.setSmallestWindow(smallestLegibleWindow());

    GameCenter::setScreenLockEnable(Setting::getKeepScreen() != 0);
    SafeStore::asycServerTime();
    doCheckBanbenNeedSj(true);
    Environment::reportDamage();
    return true;
}

void GameApp::applicationDidEnterBackground() {
    Vesk::WriteSave();
    Online::backsaveToCloudIfneed();
    GameCenter::submitScore(Player::si()->GetPlayerLevel(), "playerlevel");
    platform::Director::instance().stopAnimation();
    // Lowered last, so the save, the upload and the score above still see it as it was during
    // play.
    Vesk::PLAYING = false;
}

void GameApp::applicationWillEnterForeground() {
    platform::Director::instance().startAnimation();
    // Still set only when no leaving came before, so there is no absence to settle: the event is
    // reported and the rest skipped.
    if (Vesk::PLAYING) return Online::event("enterFG", "no bg");
    Vesk::PLAYING = Vesk::mainLRLisionId != 0;
    if (DataSync::online_getInt("cekbuild", 0, true) == 0) Player::si()->checkVersion();
    rewardRating(*Player::si());
    doCheckBanbenNeedSj(false);
}

void GameApp::applicationShowTipsIfneed(bool showAlways, int leftAt) {
    constexpr int kNeverSaved = 10;
    Vesk::intoBackgroudTime = leftAt;
    if (leftAt > kNeverSaved && !Vesk::isCreating) showInbackgroudTimeTip(showAlways);
}

void GameApp::showInbackgroudTimeTip(bool showAlways) {
    // A clock that was set back would give a negative absence, which counts as none.
    const int away = std::max(SafeStore::secondsOfNow() - Vesk::intoBackgroudTime, 0);
    const int chosenLimit = Setting::getBackTime();
    const auto street = m_streetLayer.lock();
    // While `isXianshang` holds, a chosen limit of 0 silences the offer, and so does an absence
    // under 60 seconds unless `showAlways`. Returning here credits nothing.
    if (!street || (DataSync::isXianshang() && (chosenLimit == 0 || (away < kMinute && !showAlways)))) return;
    if (const char* objection = objectionToTimeAway()) {
        Vesk::AppBackgroudRunTime(0);
        return street->showPopup("提示", objection);
    }
    // A choice can only lower the hero's `bgmt`; a negative one leaves `bgmt` alone in force. With
    // `bgmt` 7200, a choice of 3600 and 5400 seconds away, 3600 are credited and the popup shows
    // 60, 90 and 60 minutes.
    const int limit = chosenLimit >= 0 ? std::min(chosenLimit, Player::si()->bgmt) : Player::si()->bgmt;
    const int credited = std::min(away, limit);
    Vesk::AppBackgroudRunTime(credited);
    street->showPopup(
        "提示", platform::format("当前最长可后台%d分钟\n本次后台共%d分钟\n其中有效时间为%d分钟\n\n注：后台不消耗电量",
                                 limit / kMinute, away / kMinute, credited / kMinute));
}
