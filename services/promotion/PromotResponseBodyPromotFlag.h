#pragma once
// The cross-promotion service's flag reply for this game: whether promotion of
// the maker's other games is on, and the store pages of this game and of the
// publisher (either may be empty).

#include <string>

namespace Quenvo {

struct PromotResponseBodyPromotFlag {
    bool enable_promote_other = false;
    std::string account_url;
    std::string game_url;
};

} // namespace Quenvo
