/*
 * Builds the text of a message only when asked, in one language. A message is a tree: in() takes a
 * template from wordsOf and fills each {n} with a detail told by the same method, down to names,
 * which cutInMiddle shortens. longestName walks the same tree.
 */
#include "Platform/Device/FatalMessage.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include "Platform/Strings.h"

namespace platform {
namespace {

/// What the system says of the errors that a player meets most, in Chinese; glibc says it in English whatever the
/// locale, since the game never sets one.
struct SystemReason {
    int error;
    std::string_view chinese;
};

constexpr SystemReason kSystemReasons[] = {
    {EACCES, "权限不够"},        {EPERM, "不允许这样操作"},     {ENOENT, "没有这个文件或文件夹"},
    {EIO, "读写出错"},           {EISDIR, "这是一个文件夹"},    {ENOTDIR, "这不是一个文件夹"},
    {EROFS, "文件系统是只读的"}, {ENOSPC, "磁盘已满"},          {EDQUOT, "超出了磁盘配额"},
    {ENOLCK, "没有可用的锁"},    {EINVAL, "参数无效"},          {EOPNOTSUPP, "不支持这种操作"},
    {ENAMETOOLONG, "名字太长"},  {ELOOP, "符号链接的层数太多"}, {EMFILE, "打开的文件太多"},
};

}  // namespace

Language languageOfLocale(const char* all, const char* messages, const char* lang) {
    std::string_view locale;
    // The first variable that is set and not empty decides alone: LC_ALL=C gives English even if
    // LANG is zh_CN.
    for (const char* variable : {all, messages, lang}) {
        if (variable != nullptr && *variable != '\0') {
            locale = variable;
            break;
        }
    }
    // After "zh" must come nothing or a separator, so "zh_CN.UTF-8" counts and "zhx" does not. The
    // size is tested first to keep locale[2] within the text.
    const bool chinese =
        locale.starts_with("zh") && (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@');
    return chinese ? Language::kChinese : Language::kEnglish;
}

Language userLanguage() {
    return languageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

FatalMessage FatalMessage::systemReason(int error) {
    FatalMessage reason(std::strerror(error));
    const auto* known = std::ranges::find(kSystemReasons, error, &SystemReason::error);
    // An error that is not in the table leaves the Chinese empty, and in() then falls back to the
    // system's own words.
    if (known != std::end(kSystemReasons)) reason.m_chinese = known->chinese;
    return reason;
}

std::string FatalMessage::in(Language language, std::size_t longestName) const {
    if (!m_isText) {
        const std::string& name = language == Language::kChinese && !m_chinese.empty() ? m_chinese : m_english;
        return cutInMiddle(name, longestName);
    }
    const std::string_view words = wordsOf(m_text, language);
    std::string told;
    std::size_t at = 0;
    while (at < words.size()) {
        const std::size_t opening = words.find('{', at);
        // Without an opening or a closing brace the loop ends, and the rest is appended as it
        // stands.
        const std::size_t closing = opening == std::string_view::npos ? opening : words.find('}', opening);
        if (closing == std::string_view::npos) break;
        told.append(words.substr(at, opening - at));
        // {2} stands for m_details[1]. Anything that is no number, or a number without a detail,
        // stays in the text with its braces.
        const std::optional<long long> number = parseInteger(words.substr(opening + 1, closing - opening - 1));
        if (number && *number >= 1 && std::cmp_less_equal(*number, m_details.size()))
            told += m_details[*number - 1].in(language, longestName);
        else
            told.append(words.substr(opening, closing - opening + 1));
        // The search goes on in the template, not in the inserted detail, so braces within a path
        // are left alone.
        at = closing + 1;
    }
    told.append(words.substr(std::min(at, words.size())));
    return told;
}

// A text counts as 0, because in() cuts only names and never the words around them.
std::size_t FatalMessage::longestName() const {
    std::size_t longest =
        m_isText ? 0 : static_cast<std::size_t>(std::max(characterCount(m_english), characterCount(m_chinese)));
    for (const FatalMessage& detail : m_details) longest = std::max(longest, detail.longestName());
    return longest;
}

std::string cutInMiddle(std::string_view name, std::size_t longest) {
    // Counted and cut in code points, so that no multi-byte character is split.
    const std::u32string characters = toCodePoints(name);
    if (characters.size() <= longest) return std::string(name);
    // What a path's end names is the file itself, so the end keeps the larger share.
    const std::size_t kept = std::max<std::size_t>(longest, 2) - 1;
    const std::size_t head = kept / 2;
    return fromCodePoints(characters.substr(0, head)) + "…" +
           fromCodePoints(characters.substr(characters.size() - (kept - head)));
}

}  // namespace platform
