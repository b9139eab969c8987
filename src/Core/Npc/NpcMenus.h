#pragma once

#include <string>

#include "Core/Npc/NpcFight.h"
#include "Core/Shell/Continuation.h"
#include "Core/Toolkit/MenuType.h"

/// The entries of a character's menu.
namespace NpcAction {
enum Value : int { kTalk, kView, kDonate, kFight, kSpar, kService };
}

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

// The entries of the action menu.

void TalkWithNPC(int npc);
/// Describes a character and, unless `textOnly`, shows the description.
std::string ViewNPC(int npc, bool textOnly);
/// Lets the hero donate experience or potential to a character. The action menu is still open.
void TrainNPC(int npc);

/// Opens a trader's shop, or the bank.
void Trade(int npc);
/// The shop over the `count` goods in `VeskTemp::temp_array_ta_2`; in a `buyingShop` they are the hero's.
void TradeWithNPC(bool buyingShop, int count);

/// The master who was asked last.
inline int pre_apprentice_id = 0;
/// Asks a master to take the hero as a disciple.
void Apprentice(int master);
/// Shows a row of the dialog table as the words of the character whose menu is open.
void ApprenticeWords(int row, const Continuation& cont = {});
/// The hero's level of a skill plus half that of its base skill.
int GetSkillTypeLevel(int skill, int baseSkill);

/// Offers the skills that a character teaches; `NPC::kSpouse` is the hero's spouse.
void Consult(int npc);
/// The list of the `count` skills in `VeskTemp::temp_array_xi_2`.
void ConsultWithNPC(int count);
/// Studies entry `first + cursor` of that list level after level, then draws the list again.
void RecDrawConsult(int x, int y, int count, int first, int cursor);
/// One run of study and its message; `done` receives 0 to go on, the `StudyResult` that stopped it, or -1. Returns -1.
int DrawConsult(int slot, int teacherLevel, const Continuation& done);

// The service menus.

/// The steward's, the community board's, the matchmaker's and the spouse's, each under its greeting.
void NPCPuRenMenu();
void NPCOnlineMenu();
void NPCMarrirMenu();
void NPCConsortMenu();
/// The forge's anvil, altar and rack.
void WeaponCastMenu();
void WeaponEnchantMenu();
void WeaponDescViewMenu();
/// The tournament board: the hero's record and the award in sight.
void WulinViewMenu();
/// Runs an entry of a service menu and returns 0.
int _other_callback_index(int index, MenuType type);
/// A wait in days, hours and begun minutes.
std::string _format_wait_time(int seconds);

}  // namespace UI
