#pragma once

/// The three chants of the Maoshan sect, without which its greatest spells cannot be cast. Each is a bit of
/// `Lasting::kRunesLearned`.
namespace Incantation {
constexpr int kThunder = 1 << 3;
constexpr int kIce = 1 << 4;
constexpr int kFire = 1 << 5;
}  // namespace Incantation

namespace quests {

/// A founder of the sect passes his `Incantation` on to a disciple who has earned it, or says what it takes.
void teachIncantation(int incantation);

}  // namespace quests
