#include "combat/CoinCollectable.h"

#include "data/DataGroup.h"
#include "data/StatFormula.h"
#include "data/UserDataHandler.h"

namespace Corvane::Brasswing {

void CoinCollectable::Init(int bonusMultier) {
    Collectable::Init(bonusMultier);
    m_bonus *= bonusMultier;
    if (const DataGroup* catalog = DataGroup::Ins()) {
        const float bonus = catalog->GetSkillBonus(PassiveSkillType::INCREASE_ENEMY_BONUS, static_cast<float>(m_bonus));
        m_bonus += StatFormula::RoundHalfToEven(bonus);
    }
    Trigger();
}

void CoinCollectable::TriggerHandle() {
    // The door posts UPDATE_COIN after the credit; the coins are stored with the next save.
    if (UserDataHandler* save = UserDataHandler::Ins()) save->CreditCoins(m_bonus);
}

}  // namespace Corvane::Brasswing
