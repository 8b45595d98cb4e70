/*
 * Runs one upgrade step for a stat record: limit check, UpgradeCore, save, callback.
 */
#include "data/Stat.h"

namespace Corvane::Brasswing {

void Stat::Upgrade(int statId, const Callback& success, const Callback& failed) {
    if (IsMaxLevel()) {
        Call(failed);
        return;
    }
    UpgradeCore();
    // Saving comes before success, so the callback runs after the raised record went to Save.
    Save(statId);
    Call(success);
}

void Stat::Upgrade(const Callback& success, const Callback& failed) {
    if (IsMaxLevel()) {
        Call(failed);
        return;
    }
    UpgradeCore();
    Save();
    Call(success);
}

}  // namespace Corvane::Brasswing
