/*
 * Keeps the reason in one variable for the whole process; each guard swaps its own in and puts the
 * former one back at its end, so guards can nest but must end in reverse order.
 */
#include "frame/data/MoneyReason.h"

#include <utility>

#include "engine/core/Report.h"
#include "engine/core/StaticReset.h"

namespace {
std::string current_reason;
engine::StaticReset reset_reason([] { current_reason.clear(); });
} // namespace

MoneyReason::MoneyReason(std::string why) : previous_(std::exchange(current_reason, std::move(why))) {}

MoneyReason::~MoneyReason() { current_reason = std::move(previous_); }

const std::string& MoneyReason::Current() { return current_reason; }

void MoneyReason::Report(int before, int after) {
    if (before == after) return;
    // Widened before subtracting: from a negative balance up to the int cap the difference would
    // overflow an int.
    const long long change = static_cast<long long>(after) - before;
    std::string why = current_reason.empty() ? (change > 0 ? "earned" : "paid") : current_reason;
    engine::report_event("coins " + std::string(change > 0 ? "+" : "-") + std::to_string(change > 0 ? change : -change) +
                         " (" + why + ") now " + std::to_string(after));
}
