/*
 * Reads a command's fields and throws a `Refusal` for what does not fit, so that commands work on
 * checked values only. The page is built on `number`, the visitor id on `text`, and the account is
 * looked up by the visitor id.
 */
#include "cloud/Request.h"

#include <algorithm>

#include "Platform/Strings.h"
#include "cloud/Visitors.h"

namespace cloud {

std::string Request::text(const char* field, int shortest, int longest, const std::string& label) const {
    std::string value = fields[field].toText();
    const int length = platform::characterCount(value);
    // The byte is unsigned because a signed one would be negative from 0x80 on, and Chinese text
    // would be refused as control characters.
    require(platform::isValidUtf8(value) && std::ranges::none_of(value, [](unsigned char byte) { return byte < ' '; }),
            label + "含有不能使用的字符");
    require(length >= shortest && length <= longest, platform::format("%s须为%d到%d个字", label, shortest, longest));
    return value;
}

int Request::number(const char* field, int lowest, int highest) const {
    // A missing field falls back to one below the range and is refused; the subtraction is in 64
    // bits, so even the lowest int cannot overflow.
    const std::int64_t value = fields[field].toInt64(std::int64_t{lowest} - 1);
    require(value >= lowest && value <= highest, platform::format("参数%s有误", field));
    return static_cast<int>(value);
}

Page Request::page() const {
    constexpr int kMostRows = 100;
    constexpr int kLastPage = 100000;
    const int size = number("pagesize", 1, kMostRows);
    // Pages count from 0: page 3 of 20 rows skips 60. The largest product, 10,000,000, fits an
    // int.
    return {size, number("page", 0, kLastPage) * size};
}

std::string Request::visitor(const char* field) const {
    return storedVisitor(text(field, 11, 64, "设备号"));
}

std::string Request::visitorAsSent() const {
    return text("uid", 11, 64, "设备号");
}

Json Request::account() const {
    Json found = db.row("SELECT id, name FROM accounts WHERE uid = ?", {visitor()});
    // Without a "userid" the fallback is the found id itself, which always agrees.
    require(!found.isNull() && fields["userid"].toInt(found["id"].toInt()) == found["id"].toInt(),
            "登录已失效，请重新登录");
    return found;
}

void refuseWhileCounted(const Request& request, const Json& newest, std::int64_t seconds, const char* words) {
    constexpr std::int64_t kSecondsPerMinute = 60;
    if (newest.isNull()) return;
    const std::int64_t wait = newest["at"].toInt64() + seconds - request.now;
    // Rounded up, so that a wait of 61 seconds is told as 2 minutes and the row no longer counts
    // when they are over.
    throw Refusal{platform::format(words, (wait + kSecondsPerMinute - 1) / kSecondsPerMinute)};
}

}  // namespace cloud
