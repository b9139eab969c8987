#pragma once

#include <string>

/// The sixth entry of a character's menu; each kind is also the index of its word.
namespace NpcMenuKind {
constexpr int kNone = -1;
constexpr int kTrade = 5;
constexpr int kApprentice = 6;
constexpr int kConsult = 7;
}  // namespace NpcMenuKind

namespace UI {

// The character whose menu was opened last.
inline int npc_id = 0;
inline std::string npc_name;
inline int npc_type = NpcMenuKind::kNone;
inline int npc_image_id = 0;  ///< Its figure on the map, which it keeps in a fight.

/// Set while the guild's member list is open to choose a spouse.
inline bool showMarrirMenu = false;

/// Opens the action menu of `npc`, whose `NpcMenuKind` is `kind`, beside screen `x`.
void NPCMainMenu(int npc, int kind, int x);
/// Runs an entry of the action menu and returns `index` + 1.
int _def_callback_index(int index);
/// Runs an entry of one of the service menus (types 7-17) and returns 0.
int _other_callback_index(int index, int type);

/// Starts a real fight with `npc`, unless a region takes it over.
void EnterBattle(int npc);
/// Starts a spar with `npc` when both are fit enough.
void EnterTryBattle(int npc);

/// The tournament board: the hero's record and the award in sight.
void WulinViewMenu();

}  // namespace UI
