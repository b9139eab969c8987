// Holds the guide's claims table of docs/content.md: each sentence of the guide with a number in it is within its words
// for the hero that it describes.
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/Net/Http.h"
#include "Platform/Scene/Label.h"
#include "Platform/Strings.h"
#include "Platform/Widgets/WebView.h"
#include "support/GameTest.h"
#include "support/Guide.h"

namespace {

/// Here the claims fight on the seeds from 1 to 1,000, as `gooseridge-road --guide` does; `.ci/run` has it fight them
/// on the next thousand as well. The build that checks memory runs unoptimised, far too slowly for the fights that the
/// interval rule needs: there a few fights a claim only check that the harness makes each hero and fights him. It
/// leaves out the pages whose heroes the road makes, which take minutes each there, the hours of errands and villains,
/// which walk and fight for hours of the game's clock, and the measures that average over fights, which a few fights
/// cannot settle.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kSmoke = true;
constexpr int kFights = 4;
const std::vector<std::string> kRoadPages = {"index.html", "regions.html", "sects.html", "daily.html"};
const std::vector<std::string> kExcept = {"一个钟头", "三万到八万零一",   "一轮的分钟",       "到学尽掌门的钟头",
                                          "钟头差事", "十三到十七个钟头", "二十分钟才换得来", "打进来的"};
#else
constexpr bool kSmoke = false;
constexpr int kFights = guide::kFights;
const std::vector<std::string> kRoadPages = {};
const std::vector<std::string> kExcept = {};
#endif

/// Each page is a test of its own, so that the pages' fights run side by side.
class GuideTest : public HeroTest, public testing::WithParamInterface<const char*> {};

TEST_P(GuideTest, EveryClaimIsWithinItsWords) {
    if (std::ranges::count(kRoadPages, GetParam()) > 0) GTEST_SKIP() << "the road's heroes take too long here";
    const std::vector<guide::Measured> rows = guide::measure(driver, {GetParam()}, kExcept, {1, kFights});
    ASSERT_FALSE(rows.empty());
    for (const guide::Measured& row : rows) {
        const std::string what = row.claim->page + " 「" + row.claim->words + "」 " + row.claim->hero + " / " +
                                 row.claim->opponent + ": " + std::to_string(row.value);
        if (kSmoke && row.claim->unit == "胜") {
            EXPECT_TRUE(row.value >= 0 && row.value <= kFights) << what;
        } else {
            EXPECT_TRUE(row.holds()) << what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, GuideTest,
                         testing::Values("index.html", "start.html", "training.html", "regions.html", "sects.html",
                                         "daily.html"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             const std::string page = info.param;
                             return page.substr(0, page.find('.'));
                         });

std::string pageText(const std::string& page) {
    std::ifstream file(std::string(GOOSERIDGE_HELP) + "/" + page);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The sentences and clauses of a page: its text cut at every tag but a link's and after every 。；！？.
std::vector<std::string> sentencesOf(const std::string& html) {
    std::vector<std::string> sentences(1);
    for (std::size_t at = 0; at < html.size();) {
        if (html[at] == '<') {
            const std::size_t end = html.find('>', at);
            const bool link = html.compare(at, 3, "<a ") == 0 || html.compare(at, 4, "</a>") == 0;
            if (!link) sentences.emplace_back();
            at = end + 1;
            continue;
        }
        if (html[at] != '\n') sentences.back() += html[at];
        ++at;
        for (const char* stop : {"。", "；", "！", "？"})
            if (sentences.back().ends_with(stop)) sentences.emplace_back();
    }
    std::erase_if(sentences,
                  [](const std::string& sentence) { return sentence.find_first_not_of(' ') == sentence.npos; });
    return sentences;
}

/// Whether a sentence states a figure: a numeral before a level, a count of fights, tenths, a span of time, a sum of
/// money, experience or points, or a count of times; or a word of odds, which needs no numeral.
bool statesAFigure(const std::string& sentence) {
    static const std::vector<std::string> kUnits = {"级",   "场",   "成", "个钟头", "个小时", "钟头",
                                                    "小时", "分钟", "秒", "文",     "万",     "两黄金"};
    // Counts that a lone 一 before them only names, as in 进一回 or 一点一点.
    static const std::vector<std::string> kCounts = {"回", "趟", "次", "点", "倍", "杯"};
    static const std::vector<std::string> kNumerals = {"零", "一", "二", "两", "三", "四", "五", "六",
                                                       "七", "八", "九", "十", "百", "千", "万", "半"};
    static const std::vector<std::string> kOdds = {"胜算",   "把握",     "多半",     "稳",     "十有八九", "必死",
                                                   "打不过", "打得过",   "打得赢",   "赢不了", "能过",     "难说",
                                                   "好打",   "要你的命", "十赌九输", "走不过"};
    constexpr std::size_t kCharBytes = 3;  // every numeral is one character of three bytes in UTF-8
    const auto numeralAt = [&](std::size_t at) {
        return std::ranges::count(kNumerals, sentence.substr(at, kCharBytes)) > 0;
    };
    const auto follows = [&](const std::vector<std::string>& units, bool loneOne) {
        for (const std::string& unit : units) {
            for (std::size_t at = sentence.find(unit); at != sentence.npos; at = sentence.find(unit, at + 1)) {
                if (at < kCharBytes || !numeralAt(at - kCharBytes)) continue;
                const bool lone = sentence.compare(at - kCharBytes, kCharBytes, "一") == 0 &&
                                  (at < 2 * kCharBytes || !numeralAt(at - 2 * kCharBytes));
                if (!(loneOne && lone)) return true;
            }
        }
        return false;
    };
    return follows(kUnits, false) || follows(kCounts, true) ||
           std::ranges::any_of(kOdds, [&](const std::string& word) { return sentence.find(word) != sentence.npos; });
}

/// Sentences that state a figure but are no measure of play, each with the reason.
struct Unmeasured {
    const char* page;
    const char* words;
    const char* reason;
};

// The reasons that several sentences share.
constexpr const char* kHeading = "a heading, which names what the page is about";
constexpr const char* kEachLevel = "counts one level at a time, no figure";
constexpr const char* kStudyRule =
    "the rule of study as the game applies it; the rows of potential and levels measure "
    "what it costs";
constexpr const char* kForgeRule = "the forge valley's own terms; the row of its four bouts measures passing them";
constexpr const char* kTimer = "a wait that the game's rules fix, the same for every player";
constexpr const char* kCalendar = "a day, year or age of the game's calendar, the same for every player";
constexpr const char* kAsking = "what a master or an office asks before he takes you, which he tells you himself";
constexpr const char* kRewardCount =
    "the count of rewards, a rule of the errands; the rows of an hour of errands count what it adds";
constexpr const char* kPrice = "a price, fee or stake that the game names before it takes the money";
constexpr const char* kPay = "what a chore, a sign-in or an escort pays, which the game shows as it pays";
constexpr const char* kFromExperience =
    "the experience from which somebody offers or stops an errand or a test, which he tells you himself";
constexpr const char* kMultiplier =
    "what the potential multiplier does, a rule of the settings; the rows of the tenfold heroes measure it";
constexpr const char* kMeditationRule =
    "meditation's own rule; the rows of its minutes and seconds measure what it costs";
constexpr const char* kVillainRule =
    "how the constable draws each villain from the hero; the rows of the first to the fourth villain measure them";

const Unmeasured kUnmeasured[] = {
    {"index.html", "头一个小时做些什么", kHeading},
    {"index.html", "李青照要玩满四十八个钟头才收徒", kAsking},
    {"keys.html", "每次开游戏满五分钟以后也会随时自动存", kTimer},
    {"start.html", "头一个小时", kHeading},
    {"start.html", "管事每四分钟才发一趟", kTimer},
    {"start.html", "所以头两个钟头卡住你的总是潜能", "the conclusion of the rows of potential and errands before it"},
    {"start.html", "每长一级会问你", kEachLevel},
    {"start.html", "等级的个位到了三、四就算作下一个词",
     "how the view rounds an opponent's level, which RulesTest holds; the 阿庆嫂 and 老裁缝 rows show what it does"},
    {"start.html", "这里列不下一百个词", "restates the count of words, which a row measures"},
    {"start.html", "平均过了十级，还会点到远处更硬的人", "whom the kill errand's table names, a rule of the errand"},
    {"start.html", "离上一个发出不满五分钟也不会有新的", kTimer},
    {"start.html", "潜能少一半，金钱少两成，经验少一成，每门武功各退一级", "the price of death, a rule of the game"},
    {"sects.html", "拳脚打在穿甲的人身上只剩三成",
     "armour's rule for bare fists; the rows of 李鬼 and 天微坛主 bare-handed measure what it does"},
    {"sects.html", "李青照要读书识字满一百", kAsking},
    {"sects.html", "分配属性时根骨最多分到三十", kAsking},
    {"sects.html", "入门师父大多只教到五十到九十五级",
     "the first masters' own levels; the rows of 商宝震, 苍月道长 and 平婆婆 measure three of them"},
    {"training.html", "起初一点潜能长九分火候", kStudyRule},
    {"training.html", "每长一级要的火候越来越多", kEachLevel},
    {"training.html", "经验得有 4×L×L", kStudyRule},
    {"training.html", "要不就是已经比师父高一级了", kStudyRule},
    {"training.html", "请教最多学到比师父高一级", kStudyRule},
    {"start.html", "你最多学到比它高一级", kStudyRule},
    {"training.html", "铸剑谷的干匠考你四场", kForgeRule},
    {"training.html", "每场把墨邪的气血打到一半以下就算过", kForgeRule},
    {"training.html", "剑、杖、鞭三场就一招武功也使不出", kForgeRule},
    {"training.html", "起初一次最多折算五分钟", kTimer},
    {"regions.html", "都要过四分钟才有下一趟", kTimer},
    {"regions.html", "一年只请一回", kCalendar},
    {"regions.html", "干匠每场借你一样兵器", kForgeRule},
    {"regions.html", "四场都过了，就能进谷", kForgeRule},
    {"regions.html", "头一届在玩满七十二个钟头时开", kCalendar},
    {"regions.html", "有门派、经验满三十万的人", kAsking},
    {"regions.html", "样样武功一百二十来级，气血一千二上下",
     "the ring's first rival as his table draws him; the two ring rows measure fighting him"},
    {"regions.html", "「百转千回」不到一百级", "the trap's own rule"},
    {"daily.html", "副本、比武和出征须有六十级", kAsking},
    {"daily.html", "半小时一场", kTimer},
    {"daily.html", "每日一场的比武", kCalendar},
    {"daily.html", "每天前十场胜仗算数", kCalendar},
    {"community.html", "十八岁起才能注册和登录", kCalendar},
    {"community.html", "要过三个小时才能再加入", kTimer},
    {"community.html", "一个小时只能求一次", kTimer},
    {"community.html", "三十级以上的角色", kAsking},
    {"index.html", "调高了不花一文钱", kMultiplier},
    {"start.html", "不花一文钱，学艺就不必等潜能", kMultiplier},
    {"start.html", "头一天的一千文，抵得上扫二十回地", kPay},
    {"start.html", "每领一回多给百分之二", kRewardCount},
    {"start.html", "领赏多给的那份到第五十回就从头算起", kRewardCount},
    {"start.html", "每回二十点经验、十点潜能、五十文工钱", kPay},
    {"start.html", "经验过了一万，她就不再使唤你了", kFromExperience},
    {"start.html", "也就是前一个到了后一个的两倍", kMeditationRule},
    {"start.html", "内力蓄到上限的两倍，就会全部化作一点上限", kMeditationRule},
    {"start.html", "胜负都难说",
     "says that the words cannot tell; the 老裁缝 and 阿庆嫂 rows measure a word behind and the same word"},
    {"start.html", "第四个是你的一倍半", kVillainRule},
    {"start.html", "三万到八万经验", kHeading},
    {"sects.html", "经验不满二十万的人，他懒得搭理", kAsking},
    {"training.html", "每涨一点都要重新蓄满一回", kMeditationRule},
    {"training.html", "他一两招便能要你的命", "a warning about dear weapons in general, with nobody named to fight"},
    {"regions.html", "收三千文买路钱", kPrice},
    {"regions.html", "一趟至少三千文", kPay},
    {"regions.html", "一把押一千到五千文", kPrice},
    {"regions.html", "经验满五百万，捕头", kFromExperience},
    {"regions.html", "经验过了八万，村长会给你一张地图", kFromExperience},
    {"regions.html", "往后每多发一个", kVillainRule},
    {"regions.html", "经验满十万，守谷的夫妇", kForgeRule},
    {"regions.html", "背着价值十万文以上的东西", kPrice},
    {"regions.html", "经验三百万以上的高手", kFromExperience},
    {"regions.html", "带上五万文", kPrice},
    {"regions.html", "把这五万文交给", kPrice},
    {"daily.html", "多半还有一颗宝石", "the shadow play's gem, which its rule gives in seven plays of ten"},
    {"daily.html", "路费一万文", kPrice},
    {"community.html", "注册花一两黄金", kPrice},
    {"community.html", "创建公会要十两黄金", kPrice},
};

const char* const kPages[] = {"index.html",    "keys.html",    "start.html", "sects.html",
                              "training.html", "regions.html", "daily.html", "community.html"};

/// The sentences of a page's `html` that state a figure and that no claim quotes and no entry above names.
std::vector<std::string> unclaimed(const std::string& page, const std::string& html) {
    std::vector<std::string> found;
    for (const std::string& sentence : sentencesOf(html)) {
        if (!statesAFigure(sentence)) continue;
        const auto quoted = [&](const guide::Claim& claim) {
            if (claim.page != page) return false;
            for (std::size_t from = 0; from <= claim.words.size();) {
                const std::size_t to = std::min(claim.words.find("……", from), claim.words.size());
                const std::string piece = claim.words.substr(from, to - from);
                if (!piece.empty() && sentence.find(piece) != sentence.npos) return true;
                from = to + std::string("……").size();
            }
            return false;
        };
        const auto named = [&](const Unmeasured& each) {
            return each.page == page && sentence.find(each.words) != sentence.npos;
        };
        if (std::ranges::none_of(guide::claims(), quoted) && std::ranges::none_of(kUnmeasured, named))
            found.push_back(sentence);
    }
    return found;
}

/// Every sentence of the guide that states a figure is quoted by a claim, or named above with a reason.
TEST(GuideClaims, EverySentenceWithAFigureIsAClaim) {
    for (const char* page : kPages)
        for (const std::string& sentence : unclaimed(page, pageText(page))) ADD_FAILURE() << page << ": " << sentence;
}

// The check finds a sentence planted in a page, whether it states odds in words or a figure by a numeral; a sentence
// without either passes.
TEST(GuideClaims, FindsAPlantedSentenceWithAFigure) {
    const struct {
        const char* sentence;
        bool states;
    } cases[] = {
        {"赌坊和赛马：十赌九输。", true}, {"和他交手也走不过头一个回合。", true},
        {"碰上他必死。", true},           {"学足练足的人多半能过这一关。", true},
        {"和他打胜负难说。", true},       {"十场能赢三场。", true},
        {"押镖一趟给五百文。", true},     {"经验满二十万才去。", true},
        {"每领三回多一点。", true},       {"先去井边喝水。", false},
        {"进一回用掉一点。", false},
    };
    const std::string page = pageText("start.html");
    for (const auto& each : cases) {
        const std::vector<std::string> found = unclaimed("start.html", page + "<p>" + each.sentence + "</p>");
        EXPECT_EQ(std::ranges::count(found, std::string(each.sentence)), each.states ? 1 : 0) << each.sentence;
    }
}

/// The lines of a page as the help screen lays it out in a view `width` wide: on each line, its labels from left to
/// right.
std::vector<std::string> laidOut(const std::string& page, float width) {
    constexpr float kFontSize = 24;
    constexpr float kHeight = 800;
    const auto view = std::make_shared<platform::WebView>(platform::Size{width, kHeight}, kFontSize);
    platform::answerAllRequestsWith(pageText(page));
    view->loadUrl("http://127.0.0.1/help/" + page);
    platform::waitForReplies();
    platform::answerAllRequestsWith(std::nullopt);
    // From the top down, by the height of each line's labels.
    std::map<float, std::map<float, std::string>> lines;
    for (const auto& node : view->content().children())
        if (const auto* label = dynamic_cast<const platform::Label*>(node.get()))
            lines[-label->position().y][label->boundingBox().x] += label->text();
    std::vector<std::string> texts;
    for (const auto& [height, pieces] : lines) {
        texts.emplace_back();
        for (const auto& [left, text] : pieces) texts.back() += text;
    }
    return texts;
}

// The help screen breaks its lines where a reader expects: no line of any page, at any width from a narrow window to
// the widest column, ends with a mark that opens what follows or begins with one that closes what precedes.
TEST(GuideLines, NoLineEndsWithAnOpeningMarkOrBeginsWithAClosingOne) {
    constexpr std::u32string_view kOpening = U"「『（“";
    constexpr std::u32string_view kClosing = U"」』）”，。、；：？！";
    constexpr int kNarrowest = 320, kWidest = 1000, kStep = 8;
    for (const char* page : kPages) {
        for (int width = kNarrowest; width <= kWidest; width += kStep) {
            for (const std::string& line : laidOut(page, static_cast<float>(width))) {
                const std::u32string characters = platform::toCodePoints(line);
                if (characters.empty()) continue;
                EXPECT_EQ(kOpening.find(characters.back()), kOpening.npos)
                    << page << " at " << width << ": ends with an opening mark: " << line;
                EXPECT_EQ(kClosing.find(characters.front()), kClosing.npos)
                    << page << " at " << width << ": begins with a closing mark: " << line;
            }
        }
    }
}

// A sentence named as unmeasured still stands on its page, so the list does not outlive the sentences it excuses.
TEST(GuideClaims, UnmeasuredSentencesStand) {
    for (const Unmeasured& each : kUnmeasured)
        EXPECT_NE(pageText(each.page).find(each.words), std::string::npos) << each.words;
}

// A claim quotes the guide, "……" standing for what it leaves out; a page rewritten around it leaves it behind.
TEST(GuideClaims, QuoteTheirPages) {
    for (const guide::Claim& claim : guide::claims()) {
        std::ifstream file(std::string(GOOSERIDGE_HELP) + "/" + claim.page);
        ASSERT_TRUE(file) << claim.page;
        std::stringstream page;
        page << file.rdbuf();
        const std::string elided = "……";
        for (std::size_t from = 0; from <= claim.words.size();) {
            const std::size_t to = std::min(claim.words.find(elided, from), claim.words.size());
            const std::string piece = claim.words.substr(from, to - from);
            EXPECT_NE(page.str().find(piece), std::string::npos) << claim.page << ": 「" << piece << "」";
            from = to + elided.size();
        }
        // A claim of odds reads its range off the phrase that its words use.
        if (!claim.phrase.empty()) {
            EXPECT_NE(claim.words.find(claim.phrase), std::string::npos) << claim.words;
        }
    }
}

// A claim's hero wears and wields only what its page names: `measure()` holds him to his claim's list, and each piece
// of the list stands on the page, by its own name or by its kind where the page leaves the choice to him.
TEST(GuideClaims, HeroesWearWhatTheirPagesName) {
    for (const guide::Claim& claim : guide::claims()) {
        if (claim.phrase.empty()) continue;
        EXPECT_FALSE(claim.worn.empty()) << claim.words;
        for (const std::string& piece : claim.worn)
            EXPECT_NE(pageText(claim.page).find(piece), std::string::npos) << claim.page << ": " << piece;
    }
}

// The hero of 「七门 5 级」 has the 钢刀 and the 皮背心: a claim that names less than he has on, or more, stops the
// measure, whether it names the pieces themselves or their kinds.
class GuideHeroes : public HeroTest {};

TEST_F(GuideHeroes, AClaimStopsWhenItsHeroWearsWhatItDoesNotName) {
    guide::makeEven(driver, {5});
    const struct {
        std::vector<std::string> worn;
        bool fits;
    } cases[] = {
        {{guide::kAnyWeapon, guide::kAnyArmour}, true},
        {{"钢刀", "皮背心"}, true},
        {{"皮背心", "钢刀"}, true},
        {{guide::kAnyArmour}, false},
        {{"钢刀"}, false},
        {{guide::kAnyWeapon, guide::kAnyArmour, guide::kAnyArmour}, false},
        {{"钢刀", "虎锦袄"}, false},
        {{}, false},
    };
    for (const auto& each : cases) {
        guide::Claim claim{"start.html", "一句话", "七门 5 级", "", nullptr, 0, 1, "胜", "一半上下", each.worn};
        if (each.fits)
            EXPECT_NO_THROW(guide::checkWorn(claim)) << each.worn.size();
        else
            EXPECT_THROW(guide::checkWorn(claim), drive::Failure) << each.worn.size();
    }
}

// A phrase means no more than a reader takes it for: 「上下」 and a plain count five hundredths either way of their
// share, a span the same way out from its ends, and the words of odds their plain sense.
TEST(GuideOdds, RangesAreAsNarrowAsTheirWords) {
    const struct {
        const char* phrase;
        double low, high;  ///< the widest range that the words allow
    } widest[] = {
        {"一半上下", 0.45, 0.55},
        {"六成上下", 0.55, 0.65},
        {"七成上下", 0.65, 0.75},
        {"五场能赢三场", 0.55, 0.65},
        {"四场能赢三场", 0.7, 0.8},
        {"五场能赢四场上下", 0.75, 0.85},
        {"五场只赢两场上下", 0.35, 0.45},
        {"五场能赢两三场", 0.35, 0.65},
        {"十拿九稳", 0.9, 1},
        {"十有八九", 0.8, 1},
        {"九成以上", 0.85, 1},
        {"十场能赢九场以上", 0.85, 1},
        {"多半打得过", 0.55, 1},
        {"多半打不过", 0, 0.45},
        {"五场至多赢两场", 0, 0.45},
        {"至少有一半上下", 0.45, 1},
        {"六七成", 0.55, 0.75},
        {"十场能赢六到九场", 0.55, 0.95},
    };
    constexpr double kSlack = 1e-9;
    for (const auto& each : widest) {
        const guide::Odds& odds = guide::oddsOf(each.phrase);
        EXPECT_TRUE(odds.low >= each.low - kSlack && odds.high <= each.high + kSlack) << each.phrase;
    }
    // Any count 「上下」 of tenths or of fights, whether listed above or not, is at most a tenth wide.
    for (const guide::Odds& odds : guide::odds()) {
        const std::string& phrase = odds.phrase;
        if (phrase.ends_with("成上下") || (phrase.find("场") != phrase.npos && phrase.ends_with("上下"))) {
            EXPECT_LE(odds.high - odds.low, 0.1 + kSlack) << phrase;
        }
    }
}

// The interval of a measured rate, against figures worked by hand.
TEST(GuideOdds, ScoreInterval) {
    const struct {
        int wins, fights;
        double low, high;
    } cases[] = {{0, 200, 0, 0.0188},
                 {100, 200, 0.4314, 0.5686},
                 {200, 200, 0.9812, 1},
                 {95, 200, 0.4069, 0.5440},
                 {500, 1000, 0.4691, 0.5309}};
    for (const auto& each : cases) {
        const guide::Interval rate = guide::wilson(each.wins, each.fights);
        EXPECT_NEAR(rate.low, each.low, 1e-3) << each.wins;
        EXPECT_NEAR(rate.high, each.high, 1e-3) << each.wins;
    }
    // A range too narrow for the spread of a rate at this many fights could never hold, even for the rate that suits
    // it best: none won for a range from nothing, all for one up to all, else its middle.
    for (const guide::Odds& odds : guide::odds()) {
        const double best = odds.low == 0 ? 0 : odds.high == 1 ? 1 : (odds.low + odds.high) / 2;
        const guide::Interval rate = guide::wilson(static_cast<int>(best * guide::kFights + 0.5), guide::kFights);
        EXPECT_TRUE(rate.low >= odds.low - 1e-9 && rate.high <= odds.high + 1e-9) << odds.phrase;
    }
}

}  // namespace
