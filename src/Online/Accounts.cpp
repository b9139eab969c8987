// The community account, and the waits between the things that it may do.
#include <algorithm>

#include "Core/Player/Player.h"
#include "Core/Player/SafeStore.h"
#include "Core/Shell/Saturate.h"
#include "Online/Command.h"

using platform::Json;

namespace {

// In seconds, the unit of the stored times that the waits below are counted from.
constexpr int kHour = 3600;

UserConfig& user() {
    return UserConfig::getInstance();
}

/// A time that lies in the future is pulled back, so a clock that was set back never lengthens the wait.
int cooldown(int& since, int length) {
    // `since` is a reference to the user's stored time, so the correction changes the record
    // itself and not just this answer.
    since = std::min(since, SafeStore::secondsOfNow());
    // Negative while the wait runs, its size being the seconds left: 600 seconds into a wait of
    // 1800 gives 600 - 1800 = -1200. Callers treat 0 as still waiting. The subtraction is done in
    // 64 bits so that an odd stored time cannot overflow it.
    return saturate(std::int64_t{SafeStore::secondsOfNow()} - since - length);
}

// Also runs for a login to an account that has a guild, so such a login restarts the three hours
// that `canJoinGroup` counts.
void takeGuild(const Json& account) {
    user()._groupId = std::to_string(account["groupid"].toInt());
    user()._groupName = account["groupname"].toText();
    user()._groupBref = account["groupbref"].toText();
    user()._groupConfim = account["groupconfim"].toInt();
    user()._groupHasin = account["grouphasin"].toInt();
    user()._lastJoinGroupTime = SafeStore::secondsOfNow();
}

void takeLogin(const Json& account) {
    user()._userId = std::to_string(account["id"].toInt());
    // The present name and email are handed over as fallbacks, so a reply without them does not
    // blank what is known.
    user()._userName = account["name"].toText(user()._userName);
    user()._email = account["email"].toText(user()._email);
    user()._lastLoginTime = SafeStore::secondsOfNow();
    user()._autoLogin = true;
    // The guild of an account that this game was logged in to before is not this one's.
    if (account["groupid"].toInt() > 0) {
        takeGuild(account);
    } else {
        Online::data_quitGroup();
    }
    // Saved after the guild has been settled, so that the file holds the account and its guild
    // together.
    user().saveToFile();
    Online::clearLoadList();
}

// The emptied `_userId` is what makes `hasAccout` answer false. `logout` changes just the flag in
// memory, so the save has to come after it.
void forgetAccount(const Json& /*data*/) {
    user()._userId = user()._userName = user()._email = "";
    Online::logout();
    user().saveToFile();
}

ValueMap identity(const std::string& name, const std::string& email) {
    return {{"name", name}, {"email", email}, {"dvid", user()._dvid}};
}

}  // namespace

void Online::registe(const std::string& name, const std::string& password, const std::string& email, Completion done) {
    ValueMap fields = identity(name, email);
    fields.emplace_back("passwd", password);
    fields.emplace_back("nick", Player::si()->player_name);
    // Runs when the reply has data, so a refused registration costs nothing and starts no wait. It
    // sets neither `_userId` nor `_autoLogin`: the player still has to log in.
    command::send("regist", std::move(fields), std::move(done), [name, email](const Json&) {
        user()._userName = name;
        user()._email = email;
        user()._lastRegistTime = SafeStore::secondsOfNow();
        addSaturating(Player::si()->money, -kRegistrationFee);
    });
}

void Online::login(const std::string& name, const std::string& password, const std::string& email, Completion done) {
    ValueMap fields = identity(name, email);
    fields.emplace_back("passwd", password);
    command::send("login", std::move(fields), std::move(done), takeLogin);
}

// Keeps the id, name and email, so `hasAccout` can stay true after it. It does not write the file;
// `forgetAccount` does that for itself.
void Online::logout() {
    user()._autoLogin = false;
}

void Online::dropUser(const std::string& password, Completion done) {
    // Without a login nothing is sent and `done` is not called, so a caller must not wait for it.
    if (!autoLogin()) return;
    ValueMap fields = identity(user()._userName, user()._email);
    fields.emplace_back("passwd", password);
    command::send("dropuser", std::move(fields), std::move(done), forgetAccount);
}

bool Online::autoLogin() {
    return user()._autoLogin;
}

bool Online::hasAccout() {
    return !user()._userId.empty();
}

int Online::canregiste() {
    return cooldown(user()._lastRegistTime, kHour / 2);
}

int Online::canlogout() {
    return cooldown(user()._lastLoginTime, kHour);
}

int Online::canJoinGroup() {
    return cooldown(user()._lastJoinGroupTime, 3 * kHour);
}

int Online::canSendMarrir() {
    return cooldown(user()._lastMarrirTime, kHour);
}
