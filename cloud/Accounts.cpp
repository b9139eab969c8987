// Accounts, and the login that binds one to a game.
#include <optional>

#include "cloud/Guessing.h"
#include "cloud/NewName.h"
#include "cloud/Newcomers.h"
#include "cloud/Passwords.h"
#include "cloud/Request.h"

namespace cloud {
namespace {

/// Names that look alike by either look count as taken; older accounts may still hold such names side by side.
constexpr NameKind kAccountNames{
    .label = "用户名",
    .longest = 32,
    .sameName = kSameAccountName,
    .lookAlike = kLookAlikeAccountName,
};

std::string nameOf(const Request& request) {
    return request.text("name", 1, kAccountNames.longest, kAccountNames.label);
}

/// While too many passwords are being hashed to wait for a turn.
constexpr const char* kBusy = "服务器正忙着核对密码，请稍后再试";

std::string passwordOf(const Request& request) {
    return request.text("passwd", 1, 64, "密码");
}

/// The id of the account of `name`, when `password` is its own; refused while the name has failed too often, and
/// otherwise counted as a failed login unless it is right. Names that look alike count their failures together, and
/// old accounts of such names are still found by their own. Nobody else is to wait while the password is hashed: the
/// transaction begins anew after it.
Json proveOwner(const Request& request, const std::string& name, const std::string& password) {
    const std::string folded = foldName(name);
    // A login that would be refused, or that names nobody, does not wait for a turn to hash; one that has waited is
    // judged again, as others may have failed meanwhile, and counted.
    refuseLogin(request, folded, name);
    const bool named = request.db.exists("SELECT 1 FROM accounts WHERE name = ?", {name});
    request.db.commit();
    std::optional<HashingTurn> turn;
    if (named) require(static_cast<bool>(turn.emplace()), kBusy);
    admitLogin(request, folded, name);
    const Json account = request.db.row("SELECT id, password FROM accounts WHERE name = ?", {name});
    request.db.commit();
    const bool right = matchesHash(password, account["password"].toText());
    turn.reset();
    // So the account may be gone afterwards.
    require(right && request.db.exists("SELECT 1 FROM accounts WHERE id = ?", {account["id"]}), "用户名或密码错误");
    forgiveFailures(request, folded);
    return account["id"];
}

}  // namespace

Json registerAccount(const Request& request) {
    requireRoomForNew(request, "注册新账号");
    // Every attempt counts against the networks of its address, whatever refuses it below, so that taken or bad names
    // cost a flood its newcomers; and all that can refuse it comes before the hash is paid for.
    countRegistration(request);
    request.db.commit();
    const NewName name = newName(request, kAccountNames);
    const std::string email = request.text("email", 0, 128, "邮箱");
    const std::string password = passwordOf(request);
    requireUnused(request, kAccountNames, name);
    // Nobody else is to wait while the password is hashed: the transaction begins anew with the first statement after
    // it, where the name may have been taken meanwhile.
    request.db.commit();
    std::string hash;
    {
        const HashingTurn turn;
        require(static_cast<bool>(turn), kBusy);
        hash = hashPassword(password);
    }
    requireUnused(request, kAccountNames, name);
    return request.db.row(R"(
        INSERT INTO accounts (name, folded, look, written_look, email, password) VALUES (?, ?, ?, ?, ?, ?)
        RETURNING id)",
                          {name.name, name.folded, name.looks.folded, name.looks.written, email, hash});
}

Json logIn(const Request& request) {
    const std::string name = nameOf(request);
    const Json id = proveOwner(request, name, passwordOf(request));
    rememberAddress(request, id);

    request.db.run("UPDATE accounts SET uid = NULL WHERE uid = ?", {request.visitor()});
    request.db.run("UPDATE accounts SET uid = ? WHERE id = ?", {request.visitor(), id});
    return request.db.row(R"(
        SELECT a.id, a.name, a.email, ifnull(g.id, 0) AS groupid, g.name AS groupname, g.brief AS groupbref,
               m.rank AS groupconfim, ifnull(g.hasin, 0) AS grouphasin
        FROM accounts a LEFT JOIN members m ON m.account = a.id LEFT JOIN guilds g ON g.id = m.guild
        WHERE a.id = ?)",
                          {id});
}

Json dropAccount(const Request& request) {
    const Json account = request.account();
    const std::string name = account["name"].toText();
    require(request.fields["name"].toText() == name, "登录已失效，请重新登录");
    // Asked again, as for a login; one that is missing is as wrong as any other.
    proveOwner(request, name, request.fields["passwd"].toText());
    // Another game may have logged in to the account while the password was hashed.
    require(request.account()["id"].toInt() == account["id"].toInt(), "登录已失效，请重新登录");
    removeMember(request.db, account["id"]);
    request.db.run("DELETE FROM accounts WHERE id = ?", {account["id"]});
    return done();
}

}  // namespace cloud
