#pragma once
// Why the player's coins change: a caller that pays or charges names the
// reason for as long as the guard lives, and the user row's coin setter
// reports each change of the balance with it:
//
//   coins +66 (level reward) now 566 at 28.32 s
//
// Without a guard the change is reported as "earned" or "paid".

#include <string>

class MoneyReason {
public:
    explicit MoneyReason(std::string why);
    ~MoneyReason();
    MoneyReason(const MoneyReason&) = delete;
    MoneyReason& operator=(const MoneyReason&) = delete;

    // The reason in force ("" when none is).
    static const std::string& Current();
    // The report line of a change of the balance from `before` to `after`.
    static void Report(int before, int after);

private:
    std::string previous_;
};
