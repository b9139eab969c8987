#pragma once

/// Takes from a database what the guilds' counts and the senders' shares of mailboxes added, so that the service
/// finds it as an older one left it.
inline constexpr const char* kBeforeSharedMailboxes = R"sql(
    DROP TRIGGER member_joins;
    DROP TRIGGER member_moves;
    DROP TRIGGER member_leaves;
    DROP INDEX guilds_by_size;
    ALTER TABLE guilds DROP COLUMN hasin;
    DROP TABLE messages_sent;
    ALTER TABLE mails DROP COLUMN sender;
)sql";
