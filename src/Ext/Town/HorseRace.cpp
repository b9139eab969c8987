#include <algorithm>
#include <span>

#include "Core/Player/DataSync.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Core/Toolkit/UIUtils.h"
#include "Ext/Town/Town.h"
#include "Platform/Strings.h"

using namespace town;

const std::array<const char*, Qixiazhen::kHorseCount> town::duma_house_name{
    "赤兔马", "的卢马", "乌骓马", "赤血骥", "望云骓", "盗骊骢", "骅骝驹", "白楚骓",
    "黄骠骏", "紫幽骍", "特勒骠", "昭陵骏", "青海骢", "狮子骢", "黑龙骧"};

namespace {

constexpr int kStake = 5000;
constexpr int kRaceSeconds = 600;
/// A horse's progress is this plus its place, from 0, once it is home.
constexpr int kFinishLine = 100;
constexpr std::array kPrizes{30000, 20000, 10000, 5000, 2000};
constexpr int kPlaces = kPrizes.size();
constexpr GridShape kGrid{.columns = 5, .rows = 3};

std::span<int> picks() {
    return std::span(hero().ud).subspan(Ud::kFirstRacePick, Ud::kRacePickCount);
}

std::span<int> field() {
    return std::span(hero().ud).subspan(Ud::kFirstHorseProgress, Ud::kHorseCount);
}

int horseOf(int pick) {
    return std::clamp(pick, 0, Ud::kHorseCount - 1);
}

bool isHome(int progress) {
    return progress >= kFinishLine;
}

bool hasPlaced(int progress) {
    return isHome(progress) && progress < kFinishLine + kPlaces;
}

void placeBet(int key, const std::vector<int>& horses) {
    if (!(key & Key::kConfirm)) return UI::RepaintMap();
    std::ranges::copy(horses, picks().begin());
    std::ranges::fill(field(), 0);
    saved(Ud::kRaceClock) = 1;
    hero().money -= kStake;
    remark("选马成功，10分钟后来兑奖");
}

/// The first five: those at home by their places, then those still running by how far they have come.
std::vector<int> leaders() {
    std::vector<int> horses;
    for (int horse = 0; horse < Ud::kHorseCount; ++horse)
        if (field()[horse] > 0) horses.push_back(horse);
    std::ranges::stable_sort(horses, {}, [](int horse) {
        const int progress = field()[horse];
        return isHome(progress) ? std::pair{0, progress} : std::pair{1, -progress};
    });
    horses.resize(std::min<std::size_t>(horses.size(), kPlaces));
    return horses;
}

struct Board {
    static constexpr int kMargin = 2;
    static constexpr int kWidth = Video::kWidth - 2 * kMargin;
    static constexpr int kHeight = Video::kHeight - 2 * kMargin;
    static constexpr int kRowHeight = Video::SMALL_LINE_H + 2;
    static constexpr int kColumnWidth = kWidth / kGrid.columns;
    static constexpr int kFieldHeight = kGrid.rows * kRowHeight + 2;

    static void onKey(int key) {
        if (key & Key::kCancel) return UI::CloseScreen();
        if (key != Key::kFirstDraw && key != Key::kRefresh) return;
        UI::DrawFrame(kMargin, kMargin, kWidth, kHeight);
        Video::VideoDrawLine(kMargin, kMargin + kFieldHeight, kMargin + kWidth, kMargin + kFieldHeight);
        for (int horse = 0; horse < Ud::kHorseCount; ++horse) drawHorse(horse);
        drawStandings();
    }

    static void drawHorse(int horse) {
        const int x = kMargin + horse % kGrid.columns * kColumnWidth;
        const int y = horse / kGrid.columns * kRowHeight;
        const float share = std::min(static_cast<float>(field()[horse]) / kFinishLine, 1.0F);
        Video::DrawText(town::duma_house_name.at(horse), x + 3, y + 4, 8);
        if (share > 0) Video::VideoFillRectangle(x + 2, y + kRowHeight, (kColumnWidth - 4) * share, 2);
    }

    static void drawStandings() {
        const auto picked = [](int i) { return town::duma_house_name.at(horseOf(picks()[i])); };
        const std::string bet = platform::format("你的购买:%s  %s  %s", picked(0), picked(1), picked(2));
        Video::DrawText("当前前五名", kMargin + 3, kMargin + kFieldHeight + 2, 4);
        Video::DrawText(saved(Ud::kRaceClock) != 0 ? bet : "你暂未购买", kMargin + 3, kMargin + kFieldHeight + 8, 4);
        int x = kMargin + 3;
        for (const int horse : leaders()) {
            Video::DrawText(town::duma_house_name.at(horse), x, kMargin + (kHeight + kFieldHeight) / 2, 8);
            x += kColumnWidth;
        }
    }
};

}  // namespace

void Qixiazhen::Duma() {
    if (DataSync::online_getInt("qxz_duma", 1) == 0) return UI::Say("赌马服务暂时关闭！");
    if (saved(Ud::kRaceClock) >= 1) return remark("你已经选过了，可以去外面公告牌上观看比赛！");
    if (hero().money < kStake) return remark("金钱不足");
    UIUtils::Show22SelectMenu({duma_house_name.begin(), duma_house_name.end()}, kGrid, Ud::kRacePickCount, placeBet);
}

void Qixiazhen::Duma_add_time(int seconds) {
    constexpr int kSpurtChance = 10;
    int& clock = saved(Ud::kRaceClock);
    if (clock == 0) return;
    addSaturating(clock, seconds);
    const int straggling = clock / 6 - 10;
    const int spurt = seconds * 10 / 6;
    for (int& progress : field()) {
        if (!chance(kSpurtChance) || isHome(progress)) continue;
        const int reached = progress + spurt + (progress < straggling ? platform::randomBelow(spurt / 2) : 0);
        progress = isHome(reached) ? kFinishLine + static_cast<int>(std::ranges::count_if(field(), isHome)) : reached;
    }
}

bool Qixiazhen::Duma_award() {
    if (saved(Ud::kRaceClock) <= kRaceSeconds) {
        remark("比赛还没有结束");
        return false;
    }
    int won = 0;
    for (const int pick : picks())
        if (const int progress = field()[horseOf(pick)]; hasPlaced(progress)) won += kPrizes.at(progress - kFinishLine);
    saved(Ud::kRaceClock) = 0;
    addSaturating(hero().money, won);
    remark(platform::format("获得了%d的金钱", won));
    return true;
}

void Qixiazhen::Duma_look() {
    OpenScreen(Board{}, Key::kConfirmOrCancel | Key::kArrows | Key::kRefresh, 0.1F);
}
