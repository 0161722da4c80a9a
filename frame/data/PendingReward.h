#pragma once
// The coins of a won level that the player has not collected yet (the
// preference "PendingLevelReward", int). The win writes it in the same
// transaction as the level's stars; the win panel's choice settles it: the
// chosen coins join the user row's money and the pending reward goes, in one
// transaction. A reward left pending by a closed app is paid at the next start.
// So a win's coins are paid exactly once whenever the process stops.

#include <cstdint>

class PendingReward {
public:
    static constexpr const char* kKey = "PendingLevelReward";

    // The coins waiting; 0 when none.
    static int Amount();
    static bool Waiting();
    // The reward of a new win (0 for none). A reward still waiting from an
    // earlier win is paid first. Call it inside the win's transaction.
    static void Set(std::int64_t coins);
    // Pays `coins` (the player's choice) and clears the waiting reward, in one
    // write. False, and nothing paid, when no reward is waiting or there is no user row.
    static bool Settle(std::int64_t coins);
    // Pays the waiting reward as it stands (at start-up).
    static void PayLeftOver();
};
