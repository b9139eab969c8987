/*
 * Keeps the hero's card collection and draws new cards from packets. A card's whole state is one
 * saved integer: two decimal digits of copies for each grade, with the mark of a new card above
 * them. The counting, adding, marking and sorting functions take that word apart or rebuild it, so
 * they all depend on the same units. The descriptive data is separate: it is parsed from a
 * resource on first use and kept until cleared.
 */
#include <algorithm>
#include <numeric>

#include "Core/Res/Res.h"
#include "Ext/Town/Town.h"
#include "Platform/Strings.h"

using namespace town;

const std::array<const char*, Qixiazhen::kCardCount> town::xdj_names{
    "宋江",   "卢俊义", "吴用", "公孙胜", "关胜",   "林冲",   "秦明",   "呼延灼", "花荣",   "柴进", "李应",
    "朱仝",   "鲁智深", "武松", "董平",   "张清",   "杨志",   "徐宁",   "索超",   "戴宗",   "刘唐", "李逵",
    "史进",   "穆弘",   "雷横", "李俊",   "阮小二", "张横",   "阮小五", "张顺",   "阮小七", "杨雄", "石秀",
    "解珍",   "解宝",   "燕靑", "朱武",   "黃信",   "孙立",   "宣赞",   "郝思文", "韩滔",   "彭玘", "单廷圭",
    "魏定国", "萧让",   "裴宣", "欧鹏",   "邓飞",   "燕顺",   "杨林",   "凌振",   "蒋敬",   "呂方", "郭盛",
    "安道全", "皇甫端", "王英", "扈三娘", "鲍旭",   "樊瑞",   "孔明",   "孔亮",   "项充",   "李衮", "金大坚",
    "马麟",   "童威",   "童猛", "孟康",   "侯健",   "陈达",   "杨春",   "郑天寿", "陶宗旺", "宋清", "乐和",
    "龚旺",   "丁得孙", "穆春", "曹正",   "宋万",   "杜迁",   "薛永",   "施恩",   "周通",   "李忠", "杜兴",
    "汤隆",   "邹润",   "邹渊", "朱贵",   "朱富",   "蔡福",   "蔡庆",   "李立",   "李云",   "焦挺", "石勇",
    "孙新",   "顾大嫂", "张青", "孙二娘", "王定六", "郁保四", "白胜",   "时迁",   "段景住"};

// Rank 36 becomes 叁拾陆 and rank 105 becomes 壹佰零伍. The scheme holds up to 109, as the lead for ranks
// above 100 has no place for tens.
const std::array<std::string, Qixiazhen::kCardCount> town::xdj_paimings = [] {
    const std::array<std::string, 10> digits{"", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};
    std::array<std::string, Qixiazhen::kCardCount> ranks;
    for (int rank = 1; rank <= Qixiazhen::kCardCount; ++rank) {
        const std::string lead = rank > 100    ? "壹佰零"
                                 : rank == 100 ? "壹佰"
                                 : rank >= 10  ? digits.at(rank / 10) + "拾"
                                               : "";
        ranks.at(rank - 1) = lead + digits.at(rank % 10);
    }
    return ranks;
}();

namespace {

/// What one copy of each grade, and the mark of a new card, add to a card's saved word.
constexpr std::array kCopyUnit{1, 100, 10000};
// Three normal copies, two silver and one gold make 10203; with the mark of a new card the word is
// 1010203.
constexpr int kNewMark = 1000000;
// Kept below 100, because a hundredth copy would carry into the digits of the next grade.
constexpr int kMostCopies = 90;

// An index out of range falls back to card 0, so that the saved word and the card data are not
// read outside their ranges.
int checked(int index) {
    return index >= 0 && index < Qixiazhen::kCardCount ? index : 0;
}

int& wordOf(int index) {
    return saved(Ud::kFirstCard + checked(index));
}

bool isGrade(int grade) {
    return grade >= CardGrade::kNormal && grade <= CardGrade::kGold;
}

/// One card out of a packet.
struct Find {
    std::string label() const {
        constexpr std::array kGradeMarks{"", "(银)", "(金)"};
        return platform::format("，%s卡%s", town::xdj_names.at(card), kGradeMarks.at(grade));
    }
    bool operator==(const Find&) const = default;

    int card;
    int grade;
};

/// The 36 heavenly stars are the rarer the higher they rank; the earthly ones are all as common.
int rollCard() {
    constexpr std::array kHeavenlyWeights{8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23, 24, 25, 26, 27,
                                          28, 29, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 56, 58, 60, 62};
    constexpr int kHeavenly = kHeavenlyWeights.size();
    constexpr int kEarthlyWeight = 70;
    // The heavenly weights add up to 1098. With 72 earthly cards of 70 each the roll is below
    // 6138, and the first card comes up 8 times in 6138.
    int roll = platform::randomBelow(std::accumulate(kHeavenlyWeights.begin(), kHeavenlyWeights.end(),
                                                     (Qixiazhen::kCardCount - kHeavenly) * kEarthlyWeight));
    for (int card = 0; card < kHeavenly; ++card) {
        if (roll < kHeavenlyWeights.at(card)) return card;
        // The roll is carried on as the rest: 10 passes card 0, becomes 2 and so picks card 1.
        roll -= kHeavenlyWeights.at(card);
    }
    // The rest is now below the earthly share, so each block of 70 stands for one card.
    return kHeavenly + roll / kEarthlyWeight;
}

int rollGrade() {
    constexpr int kGoldChance = 3;
    constexpr int kSilverChance = 9;
    // Of the hundred values, 0 to 2 give gold, 3 to 11 silver and 12 to 99 normal.
    const int luck = platform::randomBelow(100);
    if (luck < kGoldChance) return CardGrade::kGold;
    return luck < kGoldChance + kSilverChance ? CardGrade::kSilver : CardGrade::kNormal;
}

// The card is entered in the collection at once; the returned value serves only for the message.
Find findCard() {
    const int card = rollCard();
    const int grade = rollGrade();
    town::XDJ_add_cardcount(card, 1, grade);
    return {card, grade};
}

}  // namespace

std::vector<QXZ_XDJ_Card> town::parseCards(const std::string& file) {
    constexpr std::size_t kLinesPerCard = 10;
    std::vector<std::string> lines = platform::split(file, "\n");
    // A short file is filled up with empty lines and a long one cut, so the ten lines of each card
    // can be read by position.
    lines.resize(kLinesPerCard * Qixiazhen::kCardCount);
    std::vector<QXZ_XDJ_Card> cards;
    for (int index = 0; index < Qixiazhen::kCardCount; ++index) {
        const std::string* line = &lines[kLinesPerCard * index];
        const std::vector<std::string> names = platform::split(line[0], "•");
        // A first line with a separator holds the nickname before the name; without one it is the
        // name alone.
        const bool nicknamed = names.size() > 1;
        cards.push_back({.name = names[nicknamed ? 1 : 0],
                         .nickname = nicknamed ? names[0] : "",
                         .star = line[1],
                         .post = line[2],
                         .weapon = line[3],
                         .finisher = line[4],
                         .special = line[5],
                         .attack = platform::leadingInteger(line[6]),
                         .reach = platform::leadingInteger(line[7]),
                         .defence = platform::leadingInteger(line[8]),
                         .biography = line[9],
                         .index = index});
    }
    return cards;
}

// Also answers normal for a card that the hero does not own, so callers have to check the count
// themselves.
int town::bestGradeOf(int card) {
    for (const int grade : {CardGrade::kGold, CardGrade::kSilver})
        if (Qixiazhen::XDJ_get_cardcount(card, grade) > 0) return grade;
    return CardGrade::kNormal;
}

// The reference points into the cached list and is good only until XDJ_clear_cards; whoever keeps
// a card longer needs a copy.
const QXZ_XDJ_Card& town::XDJ_get_card(int index) {
    if (xdj_cards.empty()) xdj_cards = parseCards(Res::si()->getFileString("xdj"));
    return xdj_cards[checked(index)];
}

void town::XDJ_clear_cards() {
    xdj_cards.clear();
}

int Qixiazhen::XDJ_get_cardcount(int index, int grade) {
    // For the word 1010203 and silver, dividing by 100 gives 10102, and the last two digits are
    // the 2 copies.
    const auto copies = [word = wordOf(index)](int of) { return word / kCopyUnit.at(of) % 100; };
    if (isGrade(grade)) return copies(grade);
    return copies(CardGrade::kNormal) + copies(CardGrade::kSilver) + copies(CardGrade::kGold);
}

void town::XDJ_add_cardcount(int index, int n, int grade) {
    // The limit is tested before n is added, so from 89 copies an n above 10 would spill into the
    // next grade.
    if (Qixiazhen::XDJ_get_cardcount(index, grade) >= kMostCopies) return;
    addSaturating(wordOf(index), std::int64_t{n} * kCopyUnit.at(isGrade(grade) ? grade : CardGrade::kNormal));
}

void town::XDJ_set_cardcount(int index, int n, int grade) {
    if (!isGrade(grade)) return;
    // Adding the difference changes this grade's digits and leaves the others and the mark alone,
    // as long as n stays from 0 to 99.
    addSaturating(wordOf(index), (std::int64_t{n} - Qixiazhen::XDJ_get_cardcount(index, grade)) * kCopyUnit.at(grade));
}

bool town::XDJ_is_newadd_card(int index) {
    return wordOf(index) >= kNewMark;
}

void town::XDJ_set_newadd_card(int index, bool mark) {
    // The remainder drops an old mark first, so marking a card twice does not add the mark twice.
    wordOf(index) = wordOf(index) % kNewMark + (mark ? kNewMark : 0);
}

// Adds up the collection and what its spare copies are worth; with sort it also reduces each owned
// card to one copy of its best grade. The caller pays out the gems and money.
CardSummary town::XDJ_card_order(bool sort) {
    constexpr int kGemsForGold = 3;
    constexpr int kMoneyForNormal = 1000;
    CardSummary summary;
    for (int card = 0; card < Qixiazhen::kCardCount; ++card) {
        if (Qixiazhen::XDJ_get_cardcount(card, CardGrade::kAny) <= 0) continue;
        const int best = bestGradeOf(card);
        const auto held = [card](int grade) { return Qixiazhen::XDJ_get_cardcount(card, grade); };
        // One copy of the best grade stays. Out of 1 gold, 2 silver and 3 normal copies, 2 silver
        // and 3 normal are spare, worth 2 gems and 3000 money.
        const auto spare = [&](int grade) { return held(grade) - (grade == best ? 1 : 0); };
        summary.gold += held(CardGrade::kGold);
        summary.silver += held(CardGrade::kSilver);
        summary.normal += held(CardGrade::kNormal);
        summary.gems += kGemsForGold * spare(CardGrade::kGold) + spare(CardGrade::kSilver);
        summary.money += kMoneyForNormal * spare(CardGrade::kNormal);
        // Done last, since the sums above still read the old word. The mark of a new card is
        // carried over.
        if (sort) wordOf(card) = kCopyUnit.at(best) + (XDJ_is_newadd_card(card) ? kNewMark : 0);
    }
    return summary;
}

void Qixiazhen::XDJ_use_package(int bagSlot) {
    constexpr int kSecondCardChance = 30;
    // The packet is exchanged for the noodle cake before any card is drawn, so a full bag ends the
    // use without a card.
    if (!hero().tradeForOne(ItemId::kNoodleCake, [bagSlot] { hero().LosePackage(bagSlot, 1); }))
        return tipOverBag(Player::kBagFull);
    const bool twoCards = chance(kSecondCardChance);
    const Find first = findCard();
    std::string text = "获得面饼" + first.label();
    if (twoCards) {
        const Find second = findCard();
        // Both card and grade must match for x2; the same card in another grade is named
        // separately.
        text += second == first ? "x2" : second.label();
    }
    tipOverBag(text, true);
}
