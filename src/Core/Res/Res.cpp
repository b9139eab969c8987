#include "Core/Res/Res.h"

#include <map>

#include "Platform/Device/Log.h"
#include "Platform/Scene/Texture.h"
#include "Platform/Storage/Files.h"
#include "Platform/Strings.h"

namespace {

constexpr const char* kFallbackImage = "editbox.png";

/// In the order of `Message`.
constexpr std::array kMessages{"你必须先选择你要用的内功心法。",
                               "你必须先选择你要用的法术。",
                               "你目前的加力上限为%d",
                               "你目前法力点数上限为%d",
                               "你的内功等级不够",
                               "你的法术等级不够",
                               "你的内力不足，无法施展轻功。",
                               "基本轻功和轻功心法需到达20级。",
                               "押镖中不能使用轻功。",
                               "大获全胜！战斗获得\n金钱: %d\n物品:%s",
                               "   [确认]确认         [取消]放弃",
                               "   [确认]整理         [取消]放弃",
                               "需要斑斓蛛才能继续提升!",
                               "想一步登天，可是你的基本功夫还没学会呢！",
                               "你的功夫很难再有所提高了，还是向师傅请教一下吧",
                               "你的内力修为不足，要勤修内功！",
                               "趁手的兵器都没有一把，瞎比划什么！",
                               "你受伤了，还是先治疗要紧。",
                               "你的潜能已经发挥到极限了，没有办法再成长了",
                               "你的武学经验不足，无法领会更深的功夫",
                               "没钱怎么学啊，回去准备够学费再来吧！",
                               "你的功夫已经不输为师了，真是可喜可贺呀",
                               "你的功夫进步了！",
                               "继续学习吗？",
                               "去去去，赚够经验再来学吧！",
                               "真的退出游戏吗？\n（[确认]确认，[取消]放弃）",
                               "你已经很久没存档了，现在保存吗？\n([确认]确认，[取消]放弃)",
                               "这么嫩的小伢仔也要结婚？早恋可不好呦！",
                               "茅山一派属方外之士，岂能再动凡心？",
                               "房子都没有就想结婚？我可不能眼看你们婚后露宿街头！",
                               "你并没有受伤。",
                               "你运功良久，一抖衣袖，长叹一声站起身来。",
                               "你已经受伤过重，只怕一运真气就会有生命危险。",
                               "你的真气不够，还不能用来疗伤。",
                               "你摧动真气，脸上一阵红一阵白",
                               "哇的一声吐出一口淤血，脸色看起来好多了。",
                               "你全身放松，坐下来开始运功疗伤！",
                               "你现在体力充沛。",
                               "你的内力不够。",
                               "你深深吸了几口气，脸色看起来好多了。",
                               "你还待字闺中",
                               "你还是光棍一条",
                               "你老公是%s",
                               "你老婆是%s",
                               "%s看起来约%d多岁\n武艺看起来%s，出手似乎%s%s\n带着:%s\n%s"};
static_assert(kMessages.size() == static_cast<std::size_t>(Message::kNpcView));

/// The overrides, by table and row.
std::map<std::pair<int, int>, std::string> g_overrides;

bool isTable(int table) {
    return table >= 0 && table < TextTable::kCount;
}

int eventCode(const std::string& field) {
    return field == "x"   ? Res::kNoEventCode
           : field == "r" ? Res::kRoomCode
           : field == "b" ? Res::kBackCode
                          : platform::leadingInteger(field);
}

std::vector<int> countedPairs(const std::vector<std::string>& fields) {
    std::vector<int> values{0};
    for (const std::string& field : fields) {
        if (field == "x") {
            values[0] = static_cast<int>(values.size() - 1) / 2;
            break;
        }
        values.push_back(platform::leadingInteger(field));
    }
    return values;
}

}  // namespace

std::string Res::STR_BXEXT_CUSTEM = message(Message::kConfirmButtons);

Res* Res::si() {
    static Res reader;
    return &reader;
}

const char* Res::message(Message slot) {
    return kMessages.at(static_cast<std::size_t>(slot) - 1);
}

std::string Res::readtext(int table, int row) {
    if (!isTable(table) || row < 0) return {};
    if (row >= string_count[table]) return "越界";
    const auto replaced = g_overrides.find({table, row});
    return replaced != g_overrides.end() ? replaced->second : alltext[table][row];
}

void Res::resReplace(int table, int row, std::string text) {
    if (isTable(table) && row >= 0) g_overrides[{table, row}] = std::move(text);
}

void Res::resReplace(int table, int row, const std::string& from1, const std::string& to1, const std::string& from2,
                     const std::string& to2) {
    if (!isTable(table) || row < 0 || row >= string_count[table]) return;
    resReplace(
        table, row,
        platform::replaceAll(from1.empty() ? to1 : platform::replaceAll(alltext[table][row], from1, to1), from2, to2));
}

std::vector<int> Res::getInnerData(int kind, int row) {
    const int table = TextTable::kMapElements + kind;
    if (row < 0 || row >= string_count.at(table)) {
        platform::logError("6 7 8 越界");
        row = 1;
    }
    const std::vector<std::string> fields = platform::split(readtext(table, row), ",");
    if (kind == InnerData::kNpcSkills) return countedPairs(fields);
    std::vector<int> values;
    for (const std::string& field : fields)
        values.push_back(kind == InnerData::kMapEvents ? eventCode(field) : platform::leadingInteger(field));
    return values;
}

std::vector<std::string> Res::readSkillView(int skill) {
    return platform::split(readtext(TextTable::kSkillPages, skill), "##");
}

std::string Res::imageFile(int id) {
    constexpr std::array kNamed{"hp", "fp", "mp", "hit", "num", "bd", "ctr", "d", "l", "u", "r"};
    constexpr int kFirstNamed = 2000;
    constexpr int kFirstSprite = 20000;
    constexpr int kFirstSmall = 21000;
    constexpr int kFirstCard = 21300;
    constexpr int kLastCard = 30000;
    if (id < 0 || id > kLastCard) return kFallbackImage;
    if (id >= kFirstCard) return platform::format("108/%d.png", id - kFirstCard);
    if (id >= kFirstSmall) return platform::format("mini/%d.png", id - kFirstSmall);
    if (id >= kFirstSprite) return platform::format("mutinpc/%d.png", id);
    if (id < kFirstNamed) return platform::format("png/%d.png", id);
    return id - kFirstNamed < std::ssize(kNamed) ? platform::format("png/%s.png", kNamed[id - kFirstNamed])
                                                 : kFallbackImage;
}

platform::TexturePtr Res::loadimage(int id) {
    const platform::TexturePtr picture = platform::loadTexture(imageFile(id));
    return picture ? picture : platform::loadTexture(kFallbackImage);
}

std::string Res::getFileString(const std::string& name) const {
    return platform::readFile(name).value_or("");
}
