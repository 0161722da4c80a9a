/*
 * Chooses the publisher's store address from the configured data and opens it through the shared
 * store opener. The social links skip that step and go directly to the system's URL opener, so no
 * store rules are applied to them.
 */
#include "services/analytics/PublisherInfos.h"

#include "engine/core/Log.h"
#include "engine/os/Application.h"
#include "services/analytics/StorePage.h"

ENGINE_CLASS(PublisherInfos, engine::Behaviour, "PublisherInfos") {
    c.field("publisherSupportEmail", &PublisherInfos::publisherSupportEmail);
    c.field("publisherMarkDetailUrl", &PublisherInfos::publisherMarkDetailUrl);
    c.field("AndroidPublisherID", &PublisherInfos::AndroidPublisherID);
    c.field("AndroidPublisherName", &PublisherInfos::AndroidPublisherName);
    c.field("iOSPubliserID", &PublisherInfos::iOSPubliserID);
    c.field("facebookWebsiteLink", &PublisherInfos::facebookWebsiteLink);
    c.field("twitterWebsiteLink", &PublisherInfos::twitterWebsiteLink);
    c.method("GoToPublisherPage", &PublisherInfos::GoToPublisherPage);
    c.method("OpenFacebookWebsite", &PublisherInfos::OpenFacebookWebsite);
    c.method("OpenTwitterWebsite", &PublisherInfos::OpenTwitterWebsite);
}

// OpenApp builds the web prefix it replaces from this same host, so changing the value affects
// both the developer page and that rewriting.
std::string PublisherInfos::androidStoreWebHost = "play.google.com";

void PublisherInfos::GoToPublisherPage() {
    std::string url = publisherMarkDetailUrl;
    if (url.empty()) {
        if (AndroidPublisherID.empty()) url = "market://search?q=pub:" + AndroidPublisherName;
        else url = "https://" + androidStoreWebHost + "/store/apps/dev?id=" + AndroidPublisherID;
    }
    engine::log_info("Publisher Page:" + url, this);
    OpenStorePage(url);
}

void PublisherInfos::OpenFacebookWebsite() { engine::application().open_url(facebookWebsiteLink); }
void PublisherInfos::OpenTwitterWebsite() { engine::application().open_url(twitterWebsiteLink); }
