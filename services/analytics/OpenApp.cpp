/*
 * Connects the click of the button on the same object to opening the configured link, after
 * turning an Android store web link into a store-scheme one.
 */
#include "services/analytics/OpenApp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/os/Application.h"
#include "engine/ui/Button.h"
#include "services/analytics/PublisherInfos.h"

ENGINE_CLASS(OpenApp, engine::Behaviour, "OpenApp") {
    c.field("url", &OpenApp::url);
    c.method("OpenApplication", &OpenApp::OpenApplication);
}

void OpenApp::OpenApplication() {
    std::string target = url;
    if (target.rfind("market", 0) != 0)
        target = engine::text::replace_all(target, "https://" + PublisherInfos::androidStoreWebHost + "/store/apps/",
                                           "market://");
    engine::application().open_url(target);
}

void OpenApp::start() {
    auto* button = get_component<engine::Button>();
    if (!button) {
        engine::log_error("OpenApp needs a button on its object", this);
        return;
    }
    // The listener tests this reference before using it, so a click after the component is gone
    // does nothing.
    engine::Ref<OpenApp> self(this);
    button->on_click.add_listener([self] {
        if (self) self->OpenApplication();
    });
}
