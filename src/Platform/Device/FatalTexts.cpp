/*
 * Holds the wording of the messages in a table built at compile time, where a text's position
 * equals its value in the enum. wordsOf can therefore index it directly instead of searching, and
 * the static assertions stop the build when the two drift apart. A new text needs its enum value
 * before kCount and a row at the same place here. The placeholders are left as they are;
 * FatalMessage::in fills them.
 */
#include <array>
#include <utility>

#include "Platform/Device/FatalMessage.h"

namespace platform {
namespace {

// The views point to string literals, which last as long as the program, so wordsOf can hand them
// out without copying. A placeholder's number names the same detail in both languages: a
// translation may move {1} and {2} about, but has to keep their numbers.
struct Words {
    FatalText text;
    std::string_view english;
    std::string_view chinese;
};

/// Every text in both languages side by side, so that none can be written in one alone. Names from the user's files
/// keep their ASCII quotes in Chinese, as he types them there.
constexpr auto kWords = std::to_array<Words>({
    {FatalText::kBadCommandLine, "The command line is wrong: {1}", "命令行有误：{1}"},
    {FatalText::kBadWindowSize, "--window wants {1}, not \"{2}\"", "--window 应给出{1}，而不是 \"{2}\""},
    {FatalText::kWindowSizeRule, "a width and a height of {1} to {2} pixels, such as 1136x640",
     "宽、高各在 {1} 到 {2} 像素之间的大小，如 1136x640"},
    {FatalText::kLockUnopened, "The lock file {1} cannot be opened: {2}. The game needs to write in its home folder.",
     "无法打开锁文件 {1}：{2}。游戏需要在存档目录里写入文件。"},
    {FatalText::kAlreadyRunning,
     "Another game is already running on {1}. Close it, or choose another folder with --home.",
     "已有另一个游戏正在使用 {1}。请先关掉它，或用 --home 另选一个目录。"},
    {FatalText::kNoFileLocks,
     "The file system of {1} cannot lock files ({2}). Choose a folder on another one with --home.",
     "{1} 所在的文件系统不能给文件加锁（{2}）。请用 --home 选一个其他文件系统上的目录。"},
    {FatalText::kLockRefused, "The lock file {1} cannot be locked: {2}.", "无法锁定锁文件 {1}：{2}。"},
    {FatalText::kHomeUnwritable,
     "The game cannot write in its home folder {1}: {2}. Let it write there, or choose another folder with --home.",
     "游戏无法在存档目录 {1} 里写入：{2}。请允许它在那里写入，或用 --home 另选一个目录。"},
    {FatalText::kSettingsFault, "{1}: {2}", "{1}：{2}"},
    {FatalText::kSettingsUnreadable, "it cannot be read: {1}", "无法读取：{1}"},
    {FatalText::kSettingsNotAnObject, "it is not a JSON object", "内容不是一个 JSON 对象"},
    {FatalText::kNoSuchSetting, "{1} is no setting", "没有 {1} 这项设置"},
    {FatalText::kSettingNotAText, "{1} must be a text", "{1} 的值必须是文本"},
    {FatalText::kStoreKeyLength, "\"storeKey\" must be eight ASCII characters", "\"storeKey\" 必须是八个 ASCII 字符"},
    {FatalText::kCloudNotAnAddress, "{1} must be an http or https address, or \"off\"",
     "{1} 必须是 http 或 https 地址，或者 \"off\""},
    {FatalText::kServiceDidNotStart, "The built-in community service cannot start: {1}", "内置的社区服务无法启动：{1}"},
    {FatalText::kStoreUnreadable,
     "Cannot read the store {1}. Mend that and start again. The store and its previous copy are left as they are.",
     "无法读取存档 {1}。请排除这个问题后再启动游戏。存档和上一份副本都原样保留。"},
    {FatalText::kSavesUndeciphered,
     "The saves in {1} do not decipher with the \"storeKey\" of {2}. Set back the key that they were written with. "
     "The store and its previous copy are left as they are.",
     "{1} 里的存档无法用 {2} 中的 \"storeKey\" 解密。请改回写入存档时所用的密钥。存档和上一份副本都原样保留。"},
    {FatalText::kAccountUndeciphered,
     "The account settings in {1} do not decipher with the \"configKey\" of {2}. Set back the key that they were "
     "written with. The store and its previous copy are left as they are.",
     "{1} 里的账号设置无法用 {2} 中的 \"configKey\" 解密。请改回写入时所用的密钥。存档和上一份副本都原样保留。"},
    {FatalText::kNoDisplay, "There is no display to open the window on.", "没有可以打开游戏窗口的显示器。"},
    {FatalText::kWaylandWithoutSeat,
     "The Wayland display has no seat: no keyboard, mouse or touch screen to play with.",
     "这个 Wayland 显示没有输入设备：没有键盘、鼠标或触摸屏可以用来玩。"},
    {FatalText::kDisplayLost, "The display went away; the game ends as when it is told to.",
     "显示器断开了；游戏像被要求退出时一样存档后退出。"},
    {FatalText::kNoChineseFont, "No font with Chinese characters is installed; fonts-noto-cjk has one.",
     "系统里没有中文字体，可以安装 fonts-noto-cjk。"},
    {FatalText::kWindowUnopened, "The window could not be opened: {1}", "无法打开游戏窗口：{1}"},
    {FatalText::kGameDidNotStart, "The game could not start.", "游戏未能启动。"},
    {FatalText::kUnexpectedError, "The game met an error that it cannot go on from: {1}", "游戏出了错，无法继续：{1}"},
    {FatalText::kClose, "OK", "知道了"},
});

// The table's size is counted from its rows, so an enum value added without a row, or a row
// without a value, makes the two sides differ.
static_assert(kWords.size() == static_cast<std::size_t>(FatalText::kCount), "every text has its words");
// The size alone would not notice two rows that changed places, each message then showing the
// other's words. This compares every row with its index, so that the row at index 2 must be
// kWindowSizeRule, and it refuses a row where a language was left out, since an omitted view is
// empty.
static_assert(
    [] {
        for (std::size_t i = 0; i < kWords.size(); ++i) {
            const Words& words = kWords[i];
            if (static_cast<std::size_t>(words.text) != i || words.english.empty() || words.chinese.empty())
                return false;
        }
        return true;
    }(),
    "the texts stand in their order, each in both languages");

}  // namespace

std::string_view wordsOf(FatalText text, Language language) {
    // kCount has no row, and at() throws std::out_of_range for it. A FatalMessage that is a mere
    // name carries that value, which is why in() tests m_isText before it asks for words.
    const Words& words = kWords.at(static_cast<std::size_t>(text));
    return language == Language::kChinese ? words.chinese : words.english;
}

}  // namespace platform
