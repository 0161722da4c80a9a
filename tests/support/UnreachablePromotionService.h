#pragma once
// Points this run's promotion client at a loopback port where nothing
// listens: the client is on, but no list ever arrives, so whatever waits for
// one waits out its time-out.

#include "services/promotion/PromotServiceSettings.h"

namespace testing_support {

inline void configure_unreachable_promotion_service() {
    Quenvo::PromotServiceSettings s;
    s.host = "127.0.0.1";
    s.port = "1";
    s.appKey = "0123456789abcdef0123456789abcdef";
    s.appSecret = "fedcba9876543210fedcba9876543210";
    s.timeoutSeconds = 2;
    Quenvo::PromotServiceSettings::Set(s);
}

} // namespace testing_support
