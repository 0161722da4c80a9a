#pragma once
// One reward table of the win or result panel: three rows of price, count and
// row total, and the table's total. Every label is optional; a missing one is
// skipped when the table is filled or copied.

#include <cstdint>

#include "engine/core/Ref.h"

namespace engine {
class Text;
} // namespace engine

class RewardInfo {
public:
    engine::Ref<engine::Text> good1Price;
    engine::Ref<engine::Text> good1Num;
    engine::Ref<engine::Text> good1Total;
    engine::Ref<engine::Text> good2Price;
    engine::Ref<engine::Text> good2Num;
    engine::Ref<engine::Text> good2Total;
    engine::Ref<engine::Text> good3Price;
    engine::Ref<engine::Text> good3Num;
    engine::Ref<engine::Text> good3Total;
    engine::Ref<engine::Text> rewardTotal;

    // Prices and counts show as "x" and the number, the row totals and the
    // table total as the plain number.
    void SetValue(std::int64_t p1, std::int64_t c1, std::int64_t t1, std::int64_t p2, std::int64_t c2,
                  std::int64_t t2, std::int64_t p3, std::int64_t c3, std::int64_t t3, std::int64_t total);
    // Copies the texts of the three rows and of the total, each only where
    // both tables have the label.
    void CopyValue(const RewardInfo& targetvalue);
};
