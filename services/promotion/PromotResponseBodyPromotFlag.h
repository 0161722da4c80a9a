#pragma once
// The service's flag reply for this game (see PromotResponseBodies.h).
#include "services/promotion/PromotResponseBodies.h"
