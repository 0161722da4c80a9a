/*
 * Fills a table of text labels either from numbers or from the texts of another table, so one
 * panel can repeat what another already shows without being given the amounts again. Both ways go
 * through small helpers that tolerate missing labels.
 */
#include "missions/ui/RewardInfo.h"

#include <string>

#include "engine/ui/Text.h"

namespace {
void Put(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->set_text(text);
}

// A count of 3 becomes "x3"; zero is not hidden and becomes "x0".
std::string Times(std::int64_t n) { return "x" + std::to_string(n); }

void Copy(const engine::Ref<engine::Text>& to, const engine::Ref<engine::Text>& from) {
    // With no source label the target keeps the text it had; it is not blanked.
    if (to && from) to->set_text(from->text());
}
} // namespace

void RewardInfo::SetValue(std::int64_t p1, std::int64_t c1, std::int64_t t1, std::int64_t p2, std::int64_t c2,
                          std::int64_t t2, std::int64_t p3, std::int64_t c3, std::int64_t t3, std::int64_t total) {
    Put(good1Price, Times(p1));
    Put(good1Num, Times(c1));
    // Totals are shown as passed in, never worked out from price and count, so the caller must
    // keep them consistent.
    Put(good1Total, std::to_string(t1));
    Put(good2Price, Times(p2));
    Put(good2Num, Times(c2));
    Put(good2Total, std::to_string(t2));
    Put(good3Price, Times(p3));
    Put(good3Num, Times(c3));
    Put(good3Total, std::to_string(t3));
    Put(rewardTotal, std::to_string(total));
}

void RewardInfo::CopyValue(const RewardInfo& targetvalue) {
    Copy(good1Price, targetvalue.good1Price);
    Copy(good1Num, targetvalue.good1Num);
    Copy(good1Total, targetvalue.good1Total);
    Copy(good2Price, targetvalue.good2Price);
    Copy(good2Num, targetvalue.good2Num);
    Copy(good2Total, targetvalue.good2Total);
    // The third row too: the received table shows every row of what was paid,
    // not a row left over from an earlier fill.
    Copy(good3Price, targetvalue.good3Price);
    Copy(good3Num, targetvalue.good3Num);
    Copy(good3Total, targetvalue.good3Total);
    Copy(rewardTotal, targetvalue.rewardTotal);
}
