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

/// Takes from a database what counting by the wider networks of an address added.
inline constexpr const char* kBeforeCountedNetworks = R"sql(
    DROP INDEX damage_by_uid;
    DROP INDEX login_failures_by_wider;
    DROP INDEX login_failures_by_widest;
    ALTER TABLE login_failures DROP COLUMN wider;
    ALTER TABLE login_failures DROP COLUMN widest;
    DROP INDEX newcomers_by_wider;
    DROP INDEX newcomers_by_widest;
    DROP INDEX newcomers_by_kind;
    ALTER TABLE newcomers DROP COLUMN wider;
    ALTER TABLE newcomers DROP COLUMN widest;
)sql";
