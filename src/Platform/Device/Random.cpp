#include "Platform/Device/Random.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <random>
#include <string_view>

namespace platform {
namespace {

struct Source {
    std::mt19937 engine{std::random_device{}()};
    std::deque<std::uint32_t> script;
};

Source& source() {
    static Source instance;
    return instance;
}

}  // namespace

void seedRandom(std::uint32_t seed) {
    source().engine.seed(seed);
    source().script.clear();
}

std::uint32_t random32() {
    auto& [engine, script] = source();
    if (script.empty()) return static_cast<std::uint32_t>(engine());
    const std::uint32_t roll = script.front();
    script.pop_front();
    return roll;
}

int randomBelow(long long limit) {
    if (limit < 1) return 0;
    return static_cast<int>(random32() % std::min<long long>(limit, INT_MAX));
}

bool chance(int percent) {
    return randomBelow(100) < percent;
}

void scriptRandom(const std::vector<std::uint32_t>& rolls) {
    source().script.assign(rolls.begin(), rolls.end());
}

std::size_t scriptedRollsLeft() {
    return source().script.size();
}

std::string secureToken(std::size_t length) {
    constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::random_device entropy("/dev/urandom");
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string token(length, '\0');
    for (char& letter : token) letter = kAlphabet[pick(entropy)];
    return token;
}

}  // namespace platform
