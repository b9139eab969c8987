// The six wells of rebirth, each of which changes one thing about the hero, and the mirror platform.
#include <algorithm>
#include <tuple>
#include <utility>

#include "Core/Map/MapIds.h"
#include "Core/Npc/NpcFight.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/Res.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/NewVesk.h"
#include "Core/Shell/Saturate.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Ext/Underworld/Progress.h"
#include "Ext/Underworld/YwdExt.h"
#include "Platform/Strings.h"

using namespace underworld;

namespace {

constexpr int kChoices = 4;
// The index in YwdExt::points of the points left over, after the four attributes at 0 to 3.
constexpr int kUnplaced = 4;

// The exchange sets the played time to 0 and hands back the old value, which is added to the
// minutes of former lives, so no time is lost.
void growYoung(Player& hero) {
    addSaturating(hero.ud[Ud::kFormerLivesMinutes], std::exchange(hero.played_time, 0));
}

// The sex follows from the body: images from kFirstHeroine on give 1, those before it 0. The skin
// is checked after both are set.
void changeBody(Player& hero) {
    hero.image_id = YwdExt::event34Choice;
    hero.sex = hero.image_id >= NewVesk::kFirstHeroine ? 1 : 0;
    hero.p_skinCheck();
}

// tuple_cat turns the array of five into a tuple. The fifth element, the unplaced points, is
// dropped; jumpInto has already made sure that it is 0.
void changeAptitude(Player& hero) {
    std::tie(hero.pre_force, hero.pre_agility, hero.pre_savvy, hero.pre_aptitude, std::ignore) =
        std::tuple_cat(YwdExt::points);
}

// Only a negative fame changes: -50 becomes 0, while 120 stays.
void clearGuilt(Player& hero) {
    hero.puren[Puren::kFame] = std::max(hero.puren[Puren::kFame], 0);
}

// The equipment is emptied before setEquipItems is called, so that call works on the empty set.
void leaveSect(Player& hero) {
    hero.class_id = SectId::kNone;
    hero.teacher_id = 0;
    hero.equips = {};
    hero.setEquipItems();
}

/// Moves round the four choices when the key is one of the two given.
void step(int& choice, int key, int back, int forward) {
    // Adding kChoices keeps the remainder from going negative: back from 0 gives (0 + 4 - 1) % 4 =
    // 3.
    if (key == back) choice = (choice + kChoices - 1) % kChoices;
    if (key == forward) choice = (choice + 1) % kChoices;
}

// The choice is static and outlives the dialog, so the first draw sets it back to 0. Each call
// redraws.
void chooseBody(int key) {
    if (key == Key::kFirstDraw) YwdExt::event34Choice = 0;
    step(YwdExt::event34Choice, key, Key::kLeft, Key::kRight);
    YwdExt::P_DrawCharacter(YwdExt::event34Choice);
}

// Only the cursor starts afresh; the points stay as they were last placed.
void placePoints(int key) {
    if (key == Key::kFirstDraw) YwdExt::event35Cursor = 0;
    step(YwdExt::event35Cursor, key, Key::kUp, Key::kDown);
    int& attribute = YwdExt::points[YwdExt::event35Cursor];
    int& unplaced = YwdExt::points[kUnplaced];
    const int change = key == Key::kRight ? 1 : key == Key::kLeft ? -1 : 0;
    // Each attribute stays within 10 to 30, and a point can be added only if one is free. From 20
    // with none free, left gives 19 and one free, which right can then place elsewhere. The sum of
    // all five numbers never changes.
    if (attribute + change >= 10 && attribute + change <= 30 && change <= unplaced) {
        attribute += change;
        unplaced -= change;
    }
    YwdExt::P_DrawAlloc(YwdExt::event35Cursor);
}

// A null `change` marks the plain well. `choose` takes the first draw and the keys in
// `choosingKeys`, and is null where there is nothing to choose.
struct Well {
    const char* promise;
    void (*change)(Player&);
    void (*choose)(int key) = nullptr;
    int choosingKeys = 0;
};

/// In the order of their map events.
constexpr Well kWells[] = {
    {"跳入此口轮回井将返老还童，来世切忌荒废光阴。", growYoung},
    {"跳入此口轮回井将重塑皮囊", changeBody, chooseBody, Key::kLeft | Key::kRight},
    {"跳入此口轮回井可重塑资质", changeAptitude, placePoints, Key::kArrows},
    {"跳入此口轮回井可清偿孽债，来世切忌再作恶。", clearGuilt},
    {"跳入此口轮回井可砍断前尘羁绊，做回普通百姓。", leaveSect},
    {"跳入此口轮回井可重返平安镇，白白在地府走上一遭。", nullptr},
};

// The list holds one price for each well, in the order of kWells. A missing entry, 0 or a negative
// number gives 0; others are held to 30 to 10000, so 12 becomes 30.
int priceOf(std::size_t well) {
    const auto prices = platform::split(DataSync::online_getString("jinprice", "350,96,76,49,300,0"), ",");
    const int price = well < prices.size() ? platform::leadingInteger(prices[well]) : 0;
    return price > 0 ? std::clamp(price, 30, 10000) : 0;
}

// With the well ghost still wanted, the jump leads to a fight instead of the way home.
void jumpIntoPlainWell() {
    if (!isWanted(NpcId::kWellGhost)) return YwdExt::P_MoveToPingAnZhen();
    narrate("你身体一纵跳进井中，忽觉井底有人，正张牙舞爪的扑向你。", [] {
        // The figure is swapped just for the call that enters the battle, and put back afterwards.
        const int figure = std::exchange(UI::npc_image_id, ImageId::kWellGhost);
        UI::EnterBattle(NpcId::kWellGhost);
        UI::npc_image_id = figure;
    });
}

// The checks come before the payment, so a refusal costs nothing. Unplaced points stop the jump
// without a message. The plain well is handled first and never charges.
void jumpInto(const Well& well, int price) {
    if (!well.change) return jumpIntoPlainWell();
    if (!YwdExt::P_CheckBaoshiEnough(price)) return;
    if (well.change == changeAptitude && YwdExt::points[kUnplaced] != 0) return;
    Player& hero = *Player::si();
    hero.bs -= price;
    well.change(hero);
    YwdExt::P_MoveToPingAnZhen();
}

// The custom button text is set before the dialog that shows it. Choosing keys go to `choose` and
// return early; the others repaint the map, and confirm then jumps.
void lookIntoWell(int index) {
    const Well& well = kWells[index];
    const int price = priceOf(index);
    Res::STR_BXEXT_CUSTEM = platform::format("  [确认]还阳(%d宝石)     [取消]放弃", price);
    const auto answer = [&well, price](int key) {
        if ((key & well.choosingKeys) != 0) return well.choose(key);
        UI::RepaintMap();
        if (key == Key::kConfirm) jumpInto(well, price);
    };
    const bool offersChoice = well.choose != nullptr;
    UI::DialogBxExt(well.promise, BoxKind::kCustom, !offersChoice, 8, 8, answer,
                    Key::kConfirmOrCancel | well.choosingKeys, false, 8, offersChoice);
    // The choice is drawn after the dialog has opened, so that it lands on top.
    if (offersChoice) well.choose(Key::kFirstDraw);
}

/// Once its court is cleared, quick knocks shake a shard loose.
void knockOnMirrorPlatform() {
    constexpr int kKnocksNeeded = 5;
    Player& hero = *Player::si();
    // Before both conditions are met the knocks are not counted. TimeAdd sets the count back to 0,
    // so the five have to fall between two ticks.
    if (hasBeatenTorturers(NpcId::kToothImp) && hasBeatenJudge(NpcId::kKingQinguang)) ++YwdExt::event39TapCount;
    // GainOneItem stands last because it changes the bag: it is tried only when the knocks suffice
    // and no mirror is in the bag. If it fails, the plain tip is shown.
    if (YwdExt::event39TapCount < kKnocksNeeded || hero.HasItem(ItemId::kDemonMirror, ItemPlace::kBag) ||
        !hero.GainOneItem(ItemId::kDemonMirror)) {
        return UI::DrawMapTip("孽镜台");
    }
    UI::Say("你对着孽镜台敲了敲，「啪嗒」一声，一块镜子掉了下来。",
            [] { UI::Announce("获得 " + Items::item_names[ItemId::kDemonMirror] + " ×1"); });
}

void clearChoiceArea() {
    Video::VideoClearRect(10, 20, 140, 36);
}

}  // namespace

void YwdExt::MapEvent(int event) {
    if (event == ::MapEvent::kMirrorPlatform) knockOnMirrorPlatform();
    // The wells' events follow one another in the order of kWells, so the difference is the index,
    // from 0 for the first.
    if (event >= ::MapEvent::kYouthWell && event <= ::MapEvent::kPlainWell)
        lookIntoWell(event - ::MapEvent::kYouthWell);
}

void YwdExt::TimeAdd(int /*seconds*/) {
    event39TapCount = 0;
}

bool YwdExt::P_CheckBaoshiEnough(int price) {
    const bool enough = Player::si()->bs >= price;
    if (!enough) UI::DrawTip("对不起，你的宝石不够！");
    return enough;
}

// The old frame is cleared before drawing. The frame sits 3 pixels up and left of the body: for
// body 2 the image is at x 76 and the frame at 73.
void YwdExt::P_DrawCharacter(int chosen) {
    constexpr int kPitch = 30;
    clearChoiceArea();
    for (int body = 0; body < kChoices; ++body) {
        Video::VideoDrawImage(Res::loadimage(Player::GetMeImgOff(body) + Posture::kFacingOut), 16 + kPitch * body, 30);
    }
    Video::VideoDrawRectangle(13 + kPitch * chosen, 27, 22, 22);
}

void YwdExt::P_DrawAlloc(int cursor) {
    const auto write = [](const std::string& text, int cell, int x) {
        // Cells run down and then right, two to a column: cell 3 moves 67 right and 12 down. The
        // up and down keys follow the same order.
        Video::DrawText(text, x + 67 * (cell / 2), 28 + 12 * (cell % 2), 8);
    };
    clearChoiceArea();
    write("→", cursor, 20);
    // The number of free points is shown only while there are some, which also tells why the jump
    // is refused.
    if (points[kUnplaced] > 0)
        Video::VideoDrawStringSingleLine(std::to_string(points[kUnplaced]), 12, 25, Video::Font::kMini);
    for (int attribute = 0; attribute < kChoices; ++attribute) {
        write(platform::format("%s: < %d >", NewVesk::Attrib_names[attribute], points[attribute]), attribute, 30);
    }
}
