/*
 * Forwards to the promotion platform, sparing the callers its header.
 */
#include "services/analytics/StorePage.h"

#include "services/promotion/PromotPlatForm.h"

bool OpenStorePage(const std::string& url) { return Quenvo::PromotPlatForm::OpenMarketPage(url); }
