/*
 * Runs the dialogues that restore, send and receive a save, and charges for them. Each opens an
 * alert whose callback acts on the button pressed, while the progress reports of `DataSync`
 * rewrite the same alert. Sending and receiving first ask `obstacle` for a reason to refuse. The
 * gems, the day of the last transfer and the written save change together in `settle`.
 */
#include "Interface/SaveTransfer.h"

#include <algorithm>

#include "Core/Combat/Battle.h"
#include "Core/Map/Map.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Player/Setting.h"
#include "Core/Shell/GameCenter.h"
#include "Core/Shell/Saturate.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/Screen.h"
#include "Interface/AlertLayer.h"
#include "Online/Daily/NetTaskExt.h"
#include "Platform/Strings.h"

using platform::Node;

namespace {

constexpr int kTransferGems = 30;
constexpr int kDone = 100;
constexpr const char* kOverwriteQuestion = "接受到一个新存档，是否覆盖本地存档？";

// Without `right`, the alert has one button.
std::shared_ptr<AlertLayer> openAlert(Node& layer, const char* title, const std::string& text, const char* left,
                                      const char* right = nullptr) {
    auto alert = layer.add<AlertLayer>(2);
    alert->setAlert(title, text, left, right);
    return alert;
}

void ask(Node& layer, const char* title, const std::string& text, const char* no, const char* yes,
         std::function<void()> onYes) {
    // Button 1 is the right one, `yes`; another button leaves things as they are.
    openAlert(layer, title, text, no, yes)->m_callback = [onYes = std::move(onYes)](int button, int) {
        if (button == 1) onYes();
    };
}

void saveAndReturnHome() {
    // The save is written first, so the price must be taken before this is called.
    Vesk::WriteSave();
    KTLR::Map::si()->LoadPlayer(Player::si()->meImgOff());
    KTLR::Map::si()->arriveAt(MapId::kPeaceTown);
    UI::Refresh();
}

/// Whoever cannot spare the gems gives all he has of them, and money for the rest.
void restore() {
    constexpr int kGems = 5;
    constexpr std::int64_t kMoney = 100000;
    constexpr std::int64_t kMoneyPerGem = 15000;
    Player& hero = *Player::si();
    // The price comes out of the stored hero, so he is loaded before it is reckoned.
    hero.load();
    // With 2 gems, 100000 - 30000 = 70000 of money goes as well, and never more than he has. This
    // reads the gems, so it must come before they are taken.
    if (hero.bs <= kGems) hero.money = std::max<std::int64_t>(hero.money - (kMoney - kMoneyPerGem * hero.bs), 0);
    // Raising the count to 5 first keeps it from falling below zero: 2 gems become 0, and 12
    // become 7.
    hero.bs = std::max(hero.bs, kGems) - kGems;
    saveAndReturnHome();
}

/// Why no save can be transferred now; null when one can.
const char* obstacle() {
    if (DataSync::online_getInt("closeblue", 0) != 0) return "存档同步暂不可用";
    if (!NetTaskExt::p_checkLocalTime()) return "本地时间异常，存档同步暂不可用";
    return NetTaskExt::p_checkNetwork() ? nullptr : "网络未连接，存档同步暂不可用";
}

void settle(int gems, int day) {
    addSaturating(Player::si()->bs, gems);
    NetTaskExt::p_setBLESyncDaysForm2017(day);
    Vesk::WriteSave();
}

/// The save as it will be once the transfer has been paid for.
std::string saveToSend() {
    const int lastDay = NetTaskExt::p_getBLESyncDaysForm2017();
    // `settle` writes the save, so the text read next already holds the lower gems and today's
    // date. The second call puts both back, as nothing has arrived yet.
    settle(-kTransferGems, NetTaskExt::p_getFactDaysForm2017());
    std::string text = Setting::get(Setting::kCurrentSlot);
    settle(kTransferGems, lastDay);
    return text;
}

void showReceived(AlertLayer& alert, int version, const std::string& text) {
    // The text is kept for the overwrite button only after both checks have passed.
    if (version != GameCenter::getIntBuild()) return alert.setAlert("同步", "数据版本不匹配", "知道了");
    if (!Player::checkStr(text)) return alert.setAlert("同步", "数据格式不对", "知道了");
    DataSync::save = text;
    alert.setAlert("同步", kOverwriteQuestion, "放弃", "覆盖");
}

}  // namespace

void transfer::showNotice(Node& layer, const std::string& text) {
    openAlert(layer, "提示", text, "知道了");
}

void transfer::offerToRestore(Node& layer) {
    // A running fight would be settled on the restored hero, and on another map than its own.
    ask(layer, "同步", kOverwriteQuestion, "放弃", "覆盖(5宝石)",
        [&layer] { Battle::sBattle ? showNotice(layer, "战斗中无法恢复存档") : restore(); });
}

void transfer::offerToSend(Node& layer, std::function<void()> onAgreed) {
    if (const char* refusal = obstacle()) return showNotice(layer, refusal);
    const std::string price = platform::format("发送存档成功后需要消耗%d个宝石", kTransferGems);
    // A stored day later than today also refuses, and is set back to today. With 120 stored on day
    // 118, sending is open again on day 119 and not only on 121.
    if (const int today = NetTaskExt::p_getFactDaysForm2017(); NetTaskExt::p_getBLESyncDaysForm2017() >= today) {
        NetTaskExt::p_setBLESyncDaysForm2017(today);
        return showNotice(layer, "每天可传档一次，明天再来吧");
    }
    if (Player::si()->bs < kTransferGems) return showNotice(layer, price + "，你的宝石不够");
    ask(layer, "提示", price, "取消", "确定", std::move(onAgreed));
}

void transfer::send(Node& layer) {
    const auto alert = openAlert(layer, "同步", "正在等待接受者...", "取消");
    alert->m_callback = [](int, int) { DataSync::stopSend(); };
    // The callback holds the alert, which therefore lives as long as the transfer may report to
    // it.
    DataSync::send(GameCenter::getIntBuild(), saveToSend(), [alert](bool ok, int percent, const std::string& message) {
        // The percentage alone tells that the transfer is over; `ok` decides only whether it is
        // paid for.
        const bool over = percent >= kDone;
        if (over && ok) settle(-kTransferGems, NetTaskExt::p_getFactDaysForm2017());
        alert->setAlert("同步", over ? message : platform::format("发送中，已经发送%d%%的数据", percent),
                        over ? "知道了" : "取消");
        // The button is disabled from the first report of progress until the transfer is over.
        alert->setBtnStateAtIndex(0, over ? SBtnState::kNormal : SBtnState::kDisabled);
    });
}

void transfer::receive(Node& layer) {
    if (const char* refusal = obstacle()) return showNotice(layer, refusal);
    const auto alert = openAlert(layer, "同步", "正在寻找发送者...", "取消");
    // The right button is there only while the alert asks whether to overwrite.
    alert->m_callback = [](int button, int) {
        DataSync::stopRecive();
        // The hero is saved only if the player chose to overwrite and the text could be loaded.
        if (button != 1 || !Player::si()->loadStr(DataSync::save)) return;
        addSaturating(Player::si()->bs, -kTransferGems);
        saveAndReturnHome();
    };
    DataSync::recive([alert](bool ok, int percent, int version, const std::string& data) {
        // After a failure, `data` holds the message to show.
        if (!ok) return alert->setAlert("同步", data, "知道了");
        if (percent >= kDone) return showReceived(*alert, version, data);
        alert->setAlert("同步", platform::format("接收中，已经接受%d%%的数据", percent), "取消");
    });
}
