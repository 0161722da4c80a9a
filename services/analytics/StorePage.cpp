#include "services/analytics/StorePage.h"

#include "engine/core/Log.h"
#include "engine/os/Application.h"

bool OpenStorePage(const std::string& url) {
    if (url.empty()) {
        engine::log_error("Empty appOrPublisherUrl");
        return false;
    }
    engine::application().open_url(url);
    return true;
}
