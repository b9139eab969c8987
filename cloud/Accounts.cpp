#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "Platform/Device/Random.h"
#include "Platform/Strings.h"
#include "cloud/Request.h"

namespace cloud {
namespace {

std::string hashPassword(const std::string& password, const std::string& salt) {
    constexpr std::uint64_t kCost = 1 << 14;
    constexpr std::uint64_t kBlockSize = 8;
    std::string hash(32, '\0');
    const int made = EVP_PBE_scrypt(password.data(), password.size(),
                                    reinterpret_cast<const unsigned char*>(salt.data()), salt.size(), kCost, kBlockSize,
                                    1, 0, reinterpret_cast<unsigned char*>(hash.data()), hash.size());
    require(made == 1, "服务器繁忙，请稍后再试");
    return platform::encodeBase64(hash);
}

std::string passwordOf(const Request& request) {
    return request.text("passwd", 1, 64, "密码");
}

}  // namespace

Json registerAccount(const Request& request) {
    const std::string name = request.text("name", 1, 32, "用户名");
    const std::string email = request.text("email", 0, 128, "邮箱");
    require(request.db.row("SELECT 1 FROM accounts WHERE name = ?", {name}).isNull(), "这个用户名已经有人用了");
    const std::string salt = platform::secureToken(16);
    return request.db.row("INSERT INTO accounts (name, email, salt, hash) VALUES (?, ?, ?, ?) RETURNING id",
                          {name, email, salt, hashPassword(passwordOf(request), salt)});
}

Json logIn(const Request& request) {
    const Json account =
        request.db.row("SELECT id, salt, hash FROM accounts WHERE name = ?", {request.text("name", 1, 32, "用户名")});
    const std::string offered = hashPassword(passwordOf(request), account["salt"].toText());
    const std::string kept = account["hash"].toText();
    require(kept.size() == offered.size() && CRYPTO_memcmp(kept.data(), offered.data(), kept.size()) == 0,
            "用户名或密码错误");

    request.db.run("UPDATE accounts SET uid = NULL WHERE uid = ?", {request.visitor()});
    request.db.run("UPDATE accounts SET uid = ? WHERE id = ?", {request.visitor(), account["id"]});
    return request.db.row(R"(
        SELECT a.id, a.name, a.email, ifnull(g.id, 0) AS groupid, g.name AS groupname, g.brief AS groupbref,
               m.rank AS groupconfim, (SELECT count(*) FROM members WHERE guild = g.id) AS grouphasin
        FROM accounts a LEFT JOIN members m ON m.account = a.id LEFT JOIN guilds g ON g.id = m.guild
        WHERE a.id = ?)",
                          {account["id"]});
}

Json dropAccount(const Request& request) {
    const Json account = request.account();
    require(account["name"].toText() == request.fields["name"].toText(), "登录已失效，请重新登录");
    removeMember(request.db, account["id"]);
    request.db.run("DELETE FROM accounts WHERE id = ?", {account["id"]});
    return done();
}

}  // namespace cloud
