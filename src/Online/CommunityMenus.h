#pragma once

/// What the entries of the community's menus do. The menu has closed, except for the guild list.
namespace community {

/// The board, for a player who is logged out and one who is logged in.
void onGuestEntry(int index);
void onMemberEntry(int index);
/// The matchmaker: a proposal or a divorce.
void onMarriageEntry();
/// The word for what can be done with a row of the guild list, and doing it.
const char* rowAction();
void onRowAction();

}  // namespace community
