#pragma once
// The publisher's store data and social links, on the SDK hub's object.

#include <string>

#include "engine/core/Behaviour.h"

class PublisherInfos : public engine::Behaviour {
    ENGINE_COMPONENT(PublisherInfos)
public:
    std::string publisherSupportEmail;
    std::string publisherMarkDetailUrl;
    std::string AndroidPublisherID;
    std::string AndroidPublisherName;
    std::string iOSPubliserID;
    std::string facebookWebsiteLink;
    std::string twitterWebsiteLink;

    // The web host of the Android store, for the developer page by id.
    static std::string androidStoreWebHost;

    // The configured page, else the developer page by id, else the store search by name.
    void GoToPublisherPage();
    void OpenFacebookWebsite();
    void OpenTwitterWebsite();
};
