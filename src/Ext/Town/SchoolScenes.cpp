/*
 * Plays the school's scenes: buying the shop, the steward's arrival, recruiting, the books and the
 * students' greetings. The purchase runs as a chain of callbacks, from `buyShop` through
 * `merchantLeaves` to `stewardArrives`, with input switched off in between. The numbers come from
 * the `WG_p_` functions, and an online setting decides which talks are open.
 */
#include "Core/Player/DataSync.h"
#include "Core/Res/Res.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UIUtils.h"
#include "Ext/Town/Town.h"
#include "Platform/Strings.h"

using namespace town;
using platform::format;

namespace {

constexpr int kShopPrice = 350;
constexpr int kRecruitingPrice = 10;
constexpr int kShopkeeperX = 43;

/// How much of the school is open: 1 its sale, 2 its business too.
int openness() {
    return DataSync::online_getInt("qxzwg", 0);
}

void showYard() {
    // Patches the yard only if the hero is standing in it; the repaint then shows the result.
    Qixiazhen::HFZ_map_process(MapId::kSchoolYard);
    UI::RepaintMap();
}

void stewardArrives(int /*timer*/) {
    UIUtils::VideoRunNPCShowAnimate(Res::loadimage(ImageId::kSteward), kShopkeeperX, KTLR::Map::baseY, [](int) {
        showYard();
        UI::Say("闻听您在七侠镇开了武馆，老管家从家中过来帮您打理生意。");
        // Ends the lock set in `merchantLeaves`. A break in the chain before this point would
        // leave the input off.
        LREventListener::setEnable(true);
    });
}

void merchantLeaves() {
    LREventListener::setEnable(false);
    // Empties his slot before the animation, so that the map does not keep drawing him while he
    // fades.
    world().setElement(kShopkeeperSlot, blankElement(32));
    UI::RepaintMap();
    UIUtils::VideoRunNPCHideAnimate(Res::loadimage(ImageId::kOldMerchant), kShopkeeperX, KTLR::Map::baseY,
                                    [](int) { Vesk::VeskDelay(1.0F, stewardArrives); });
}

void buyShop() {
    if (hero().bs < kShopPrice) return UI::Announce("就这么几个宝石瞎嚷嚷啥");
    hero().bs -= kShopPrice;
    // Recorded before the scene starts, because its last step patches the yard for the new owner.
    saved(Ud::kSchoolBought) = 1;
    UI::Announce("你正愁一身功夫没有施展之处，就在这里开一家武馆吧。", merchantLeaves);
}

void recruit() {
    if (hero().bs < kRecruitingPrice) return UI::Announce("宝石不够了，攒够了再招吧！");
    hero().bs -= kRecruitingPrice;
    // Relies on `offerRecruiting` having found a vacant place: the gems are already paid here.
    town::WG_p_change_student(true, 0);
    showYard();
    UI::Announce(format("恭喜你共有%d个弟子了", town::WG_p_get_student_count()));
}

void offerRecruiting() {
    if (town::WG_p_get_student_count() >= Ud::kStudentCount) return UI::Tell("最多拥有5个弟子");
    UI::Ask(format("招生需要%d宝石做宣传费。", kRecruitingPrice), recruit);
}

void showBooks() {
    UI::Tell(format("您目前已有%d位徒弟。\n武馆累计获得\n金钱：%d\n经验：%d\n潜能：%d", town::WG_p_get_student_count(),
                    town::WG_p_get_student_moneyadd(), town::WG_p_get_student_expadd(),
                    town::WG_p_get_student_potadd()));
}

}  // namespace

void Qixiazhen::WG_talk() {
    if (openness() < 1) return UI::Say("店面转让暂时关闭，请见谅");
    // Once the school is owned, the talk does nothing.
    if (!ownsSchool()) UI::Ask(format("老夫年事已高，这家店面%d宝石就盘兑给你了。", kShopPrice), buyShop);
}

void Qixiazhen::WG_open_talk() {
    if (openness() < 2) return UI::Say("武馆业务暂时关闭，请见谅");
    remark("您来啦！~");
    UI::OfferBeside({{"招生", offerRecruiting}, {"查询", showBooks}});
}

void Qixiazhen::WG_onenter_student(int event) {
    // An event outside the students' range gives -1, and nothing is said.
    const int tenths = WG_p_get_student_level(event - MapEvent::kStudentFirst);
    if (tenths >= 0) UI::Say(format("这位弟子已经学会了你%d成的功夫。", tenths));
}
