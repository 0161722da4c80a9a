/*
 * Keeps the reward under one preference key, whose presence alone means that a reward is due. Set
 * writes it, and Settle moves coins to the user row and removes it.
 */
#include "frame/data/PendingReward.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "frame/data/Main.h"
#include "frame/data/MoneyReason.h"
#include "frame/data/UserDataData.h"

namespace {
// 3000000000 becomes 2147483647, and -5 becomes 0.
int Coins(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<int>::max()));
}
} // namespace

int PendingReward::Amount() { return std::max(0, engine::prefs().get_int(kKey, 0)); }

bool PendingReward::Waiting() { return engine::prefs().has_key(kKey); }

void PendingReward::Set(std::int64_t coins) {
    engine::Prefs::Transaction tx(engine::prefs());
    // Settled before the write below, which would replace the older amount; as Settle removes the
    // key, a win of 0 leaves nothing waiting.
    if (Waiting()) Settle(Amount());
    if (Coins(coins) > 0) engine::prefs().set_int(kKey, Coins(coins));
}

bool PendingReward::Settle(std::int64_t coins) {
    if (!Waiting()) {
        engine::log_info("No level reward is waiting; nothing is paid");
        return false;
    }
    if (!Main::Sington()->GetUserData()) {
        engine::log_error("There is no user row; the level reward waits");
        return false;
    }
    engine::Prefs::Transaction tx(engine::prefs());
    // Must live across AdjustMoney, so that the coin report carries this reason.
    MoneyReason reason("level reward");
    Main::AdjustMoney(Coins(coins), false);
    engine::prefs().delete_key(kKey);
    return true;
}

void PendingReward::PayLeftOver() {
    if (!Waiting()) return;
    // Read before Settle deletes the key; afterwards Amount would give 0.
    const int coins = Amount();
    if (Settle(coins)) engine::log_info("The level reward of " + std::to_string(coins) + " coins left by the last run is paid");
}
