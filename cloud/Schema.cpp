#include "cloud/Schema.h"

#include "Platform/Device/Log.h"
#include "cloud/Database.h"
#include "cloud/Names.h"
#include "cloud/Visitors.h"

namespace cloud {
namespace {

/// The `user_version` of the last script below.
constexpr int kVersion = 9;

// A "uid" is the stored form of a game's visitor id, as `storedVisitor` makes it, and in a mail the code of the game
// that it is for; until version 8 both were the id itself. Times are Unix seconds. Columns that go out as they are bear
// the protocol's names.
constexpr const char* kSchema = R"sql(
CREATE TABLE accounts (
    id       INTEGER PRIMARY KEY AUTOINCREMENT,
    name     TEXT NOT NULL UNIQUE,
    email    TEXT NOT NULL,
    password TEXT NOT NULL,  -- a salted hash
    uid      TEXT UNIQUE     -- the game that logged in last, and alone acts for the account
);
-- A game never fetches the save of a spouse whose id has fewer than four digits.
INSERT INTO sqlite_sequence (name, seq) VALUES ('accounts', 999);

CREATE TABLE guilds (
    id    INTEGER PRIMARY KEY AUTOINCREMENT,
    name  TEXT NOT NULL UNIQUE,
    brief TEXT NOT NULL
);

CREATE TABLE members (
    account INTEGER PRIMARY KEY REFERENCES accounts,
    guild   INTEGER NOT NULL REFERENCES guilds,
    rank    INTEGER NOT NULL,
    age     INTEGER,
    sex     INTEGER,
    level   INTEGER
);
CREATE INDEX members_by_guild ON members (guild);

-- A row for each proposal that has been relayed and not yet answered.
CREATE TABLE proposals (
    suitor  INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    courted INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE
);
CREATE INDEX proposals_by_pair ON proposals (suitor, courted);

-- Two rows for each marriage.
CREATE TABLE spouses (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    spouse  INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    PRIMARY KEY (account, spouse)
);

-- Mails and players' messages. A row with neither a uid nor an account is for everybody.
CREATE TABLE mails (
    id      INTEGER PRIMARY KEY AUTOINCREMENT,
    type    INTEGER NOT NULL,
    uid     TEXT,
    account INTEGER REFERENCES accounts ON DELETE CASCADE,
    title   TEXT NOT NULL,
    award   TEXT NOT NULL,
    created INTEGER NOT NULL,
    expires INTEGER NOT NULL
);
CREATE INDEX mails_by_account ON mails (account, uid);
CREATE INDEX mails_by_uid ON mails (uid);
CREATE INDEX mails_by_expiry ON mails (expires);

-- Apart, since a game may go on to another account, and an account to another game.
CREATE TABLE visitor_saves (
    uid TEXT PRIMARY KEY,
    cun TEXT NOT NULL,
    bud INTEGER NOT NULL
);
CREATE TABLE account_saves (
    account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    cun     TEXT NOT NULL,
    bud     INTEGER NOT NULL
);

-- Each game's best damage in each challenge.
CREATE TABLE damage (
    fbh   INTEGER NOT NULL,
    uid   TEXT NOT NULL,
    name  TEXT NOT NULL,
    ulv   INTEGER NOT NULL,
    bud   INTEGER NOT NULL,
    hurt  INTEGER NOT NULL,
    sexcl INTEGER NOT NULL,
    dealt INTEGER NOT NULL,
    UNIQUE (fbh, uid)
);
CREATE INDEX damage_by_place ON damage (fbh, hurt DESC, dealt);

-- What the operator has set, over the service's defaults.
CREATE TABLE parameters (
    name  TEXT PRIMARY KEY,
    value TEXT NOT NULL
);

PRAGMA user_version = 1;
)sql";

// Names are compared by the form that `foldName` makes of them. It is not unique: accounts made before, whose names
// look alike, keep them. Failed logins are kept as long as they count; `address` is null where it is not counted.
constexpr const char* kComparedNames = R"sql(
ALTER TABLE accounts ADD COLUMN folded TEXT NOT NULL DEFAULT '';
CREATE INDEX accounts_by_folded ON accounts (folded);

CREATE TABLE login_failures (
    name    TEXT NOT NULL,  -- folded
    address TEXT,
    at      INTEGER NOT NULL
);
CREATE INDEX login_failures_by_name ON login_failures (name, at);
CREATE INDEX login_failures_by_address ON login_failures (address, at);
CREATE INDEX login_failures_by_time ON login_failures (at);

PRAGMA user_version = 2;
)sql";

// New names are compared by their look, the look of the folded name; failed logins are still counted
// by the folded name. Like the folded name, the look is not unique.
constexpr const char* kComparedLooks = R"sql(
ALTER TABLE accounts ADD COLUMN look TEXT NOT NULL DEFAULT '';
CREATE INDEX accounts_by_look ON accounts (look);

PRAGMA user_version = 3;
)sql";

// New names of accounts and guilds are compared by both looks of `looksOfName`. Neither is unique: two accounts, or
// two guilds, whose names an older service let look alike keep them, and are still found by their own names and ids.
constexpr const char* kComparedLooksAsWritten = R"sql(
ALTER TABLE accounts ADD COLUMN written_look TEXT NOT NULL DEFAULT '';
CREATE INDEX accounts_by_written_look ON accounts (written_look);

ALTER TABLE guilds ADD COLUMN look TEXT NOT NULL DEFAULT '';
ALTER TABLE guilds ADD COLUMN written_look TEXT NOT NULL DEFAULT '';
CREATE INDEX guilds_by_look ON guilds (look);
CREATE INDEX guilds_by_written_look ON guilds (written_look);

)sql";

// How many rows of each challenge's ranking have a damage in each range, in a binary indexed tree over 2^31 - damage:
// a node counts the damages from itself down to itself less its lowest bit, so that the rows above any damage are the
// sum of 31 nodes at most, and a place costs as many lookups, however long the ranking is.
constexpr const char* kCountedDamage = R"sql(
CREATE TABLE damage_counts (
    fbh  INTEGER NOT NULL,
    node INTEGER NOT NULL,
    rows INTEGER NOT NULL,
    PRIMARY KEY (fbh, node)
) WITHOUT ROWID;
)sql";

/// Counts every row of the rankings in the tree, which is empty before.
constexpr const char* kCountAllDamage = R"sql(
WITH RECURSIVE nodes (fbh, node) AS (
    SELECT fbh, 2147483648 - hurt FROM damage
    UNION ALL SELECT fbh, node + (node & -node) FROM nodes WHERE node + (node & -node) <= 2147483648)
INSERT INTO damage_counts SELECT fbh, node, count(*) FROM nodes GROUP BY fbh, node;
)sql";

// Addresses are counted as the server's `crowdOf` writes them. An account's known addresses are those it has logged
// in from lately, where its owner is not held back by guessers elsewhere. Newcomers are the accounts made and the
// visitor ids first seen from an address, kept as long as they count.
constexpr const char* kCountedNewcomers = R"sql(
CREATE TABLE known_addresses (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    address TEXT NOT NULL,
    at      INTEGER NOT NULL,  -- the last login from it
    PRIMARY KEY (account, address)
);

CREATE TABLE newcomers (
    kind    INTEGER NOT NULL,
    address TEXT NOT NULL,
    at      INTEGER NOT NULL
);
CREATE INDEX newcomers_by_address ON newcomers (kind, address, at);
CREATE INDEX newcomers_by_time ON newcomers (at);

PRAGMA user_version = 5;
)sql";

// Failed logins and newcomers count against the wider networks of their address as well, as `networksOf` writes them:
// an IPv6 address's /56 and /48, an IPv4 address's /24 and nothing wider; null in rows made before. A visitor id that
// has a row in a ranking is no newcomer, and is found by itself.
constexpr const char* kCountedNetworks = R"sql(
ALTER TABLE login_failures ADD COLUMN wider TEXT;
ALTER TABLE login_failures ADD COLUMN widest TEXT;
CREATE INDEX login_failures_by_wider ON login_failures (wider, at);
CREATE INDEX login_failures_by_widest ON login_failures (widest, at);

ALTER TABLE newcomers ADD COLUMN wider TEXT;
ALTER TABLE newcomers ADD COLUMN widest TEXT;
CREATE INDEX newcomers_by_wider ON newcomers (kind, wider, at);
CREATE INDEX newcomers_by_widest ON newcomers (kind, widest, at);
CREATE INDEX newcomers_by_kind ON newcomers (kind, at);

CREATE INDEX damage_by_uid ON damage (uid);

PRAGMA user_version = 7;
)sql";

// A guild counts its members, so that the list of guilds, largest first, is read a page at a time from the index of
// their sizes however many guilds there are. The triggers keep the count for whatever adds, moves or removes a member.
constexpr const char* kCountedMembers = R"sql(
ALTER TABLE guilds ADD COLUMN hasin INTEGER NOT NULL DEFAULT 0;
UPDATE guilds SET hasin = (SELECT count(*) FROM members WHERE guild = guilds.id);
CREATE INDEX guilds_by_size ON guilds (hasin DESC, id);

CREATE TRIGGER member_joins AFTER INSERT ON members BEGIN
    UPDATE guilds SET hasin = hasin + 1 WHERE id = new.guild;
END;
CREATE TRIGGER member_moves AFTER UPDATE OF guild ON members BEGIN
    UPDATE guilds SET hasin = hasin - 1 WHERE id = old.guild;
    UPDATE guilds SET hasin = hasin + 1 WHERE id = new.guild;
END;
CREATE TRIGGER member_leaves AFTER DELETE ON members BEGIN
    UPDATE guilds SET hasin = hasin - 1 WHERE id = old.guild;
END;
)sql";

// A waiting message (type 20) names the sender whose share of the mailbox it takes, so that no sender keeps it full;
// answers to proposals and divorces, which always get through, take nobody's share and name none. Each message that
// takes a share is counted against its sender and receiver for an hour. The messages waiting in an older database
// take their senders' shares, all but those of the words that may have been answers or divorces.
constexpr const char* kSharedMailboxes = R"sql(
ALTER TABLE mails ADD COLUMN sender INTEGER;
UPDATE mails SET sender = CAST(json_extract(award, '$.from') AS INTEGER)
WHERE type = 20 AND CASE WHEN json_valid(award) THEN json_extract(award, '$.msg') NOT IN ('tyjh', 'jjjh', 'lh') END;

CREATE TABLE messages_sent (
    sender   INTEGER NOT NULL,
    receiver INTEGER NOT NULL,
    at       INTEGER NOT NULL
);
CREATE INDEX messages_sent_by_pair ON messages_sent (receiver, sender, at);
CREATE INDEX messages_sent_by_time ON messages_sent (at);

PRAGMA user_version = 9;
)sql";

/// Keeps the hash of every visitor id in its place, and addresses the mails to one game to its code, so that the
/// database holds no key that would let anybody act as a game.
void hashVisitors(Transaction& db) {
    for (const Json& row : db.rows("SELECT id, uid FROM accounts WHERE uid IS NOT NULL"))
        db.run("UPDATE accounts SET uid = ? WHERE id = ?", {storedVisitor(row["uid"].toText()), row["id"]});
    for (const Json& row : db.rows("SELECT rowid AS id, uid FROM visitor_saves"))
        db.run("UPDATE visitor_saves SET uid = ? WHERE rowid = ?", {storedVisitor(row["uid"].toText()), row["id"]});
    for (const Json& row : db.rows("SELECT rowid AS id, uid FROM damage"))
        db.run("UPDATE damage SET uid = ? WHERE rowid = ?", {storedVisitor(row["uid"].toText()), row["id"]});
    for (const Json& row : db.rows("SELECT id, uid FROM mails WHERE uid IS NOT NULL"))
        db.run("UPDATE mails SET uid = ? WHERE id = ?", {codeOfVisitor(row["uid"].toText()), row["id"]});
    db.runScript("PRAGMA user_version = 8");
}

/// Makes every name's forms anew: version 2 folded names with another library, which differs from this one in a few
/// characters that are not yet assigned, version 3 took only one look, and version 5 did not fold Chinese characters
/// nor drop the stretchers between letters.
void compareNames(Transaction& db) {
    for (const Json& account : db.rows("SELECT id, name FROM accounts")) {
        const std::string name = account["name"].toText();
        const Looks looks = looksOfName(name);
        db.run("UPDATE accounts SET folded = ?, look = ?, written_look = ? WHERE id = ?",
               {foldName(name), looks.folded, looks.written, account["id"]});
    }
    for (const Json& guild : db.rows("SELECT id, name FROM guilds")) {
        const Looks looks = looksOfName(guild["name"].toText());
        db.run("UPDATE guilds SET look = ?, written_look = ? WHERE id = ?", {looks.folded, looks.written, guild["id"]});
    }
    // Folding a folded name again folds it as the name would be now, so failed logins go on counting.
    for (const Json& failure : db.rows("SELECT DISTINCT name FROM login_failures")) {
        const std::string name = failure["name"].toText();
        db.run("UPDATE login_failures SET name = ? WHERE name = ?", {foldName(name), name});
    }
}

}  // namespace

void installSchema(Database& database) {
    Transaction db(database);
    const int version = db.row("PRAGMA user_version")["user_version"].toInt();
    if (version > kVersion) throw DatabaseError("a later version of the service has written it");
    if (version < 1) db.runScript(kSchema);
    if (version < 2) db.runScript(kComparedNames);
    if (version < 3) db.runScript(kComparedLooks);
    if (version < 4) {
        db.runScript(kComparedLooksAsWritten);
        compareNames(db);
        db.runScript(kCountedDamage);
        db.runScript(kCountAllDamage);
        db.runScript("PRAGMA user_version = 4");
    }
    if (version < 5) db.runScript(kCountedNewcomers);
    if (version < 6) {
        compareNames(db);
        db.runScript("PRAGMA user_version = 6");
    }
    if (version < 7) db.runScript(kCountedNetworks);
    if (version < 8) hashVisitors(db);
    if (version < 9) {
        db.runScript(kCountedMembers);
        db.runScript(kSharedMailboxes);
    }
    db.commit();
    // An upgrade that hashed the ids writes the file anew, so that none of them is left in the room that it freed in
    // the file's pages; a new file never held one. The hashes are in place, so a disk too full for this stops nothing.
    if (version >= 1 && version < 8) {
        try {
            database.vacuum();
        } catch (const DatabaseError& fault) {
            platform::logError("community service: the ids that the database kept may linger in its free space: %s",
                               fault.what());
        }
    }
}

void recountDamage(Database& database) {
    Transaction db(database);
    db.runScript("DELETE FROM damage_counts");
    db.runScript(kCountAllDamage);
    db.commit();
}

}  // namespace cloud
