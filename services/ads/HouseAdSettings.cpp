/*
 * Reads the house-advert service settings and keeps one copy for the run. Current loads them on
 * first use, Set replaces them, and the engine's static reset drops them so that the next Current
 * loads again. A document is taken as a whole or not at all.
 */
#include "services/ads/HouseAdSettings.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/net/ServiceSettingsDocument.h"

namespace {

std::optional<HouseAdSettings> current;
engine::StaticReset reset_settings([] { current.reset(); });

} // namespace

HouseAdSettings HouseAdSettings::Load() {
    using Doc = engine::ServiceSettingsDocument;
    // This object keeps its defaults, with an empty host, and is what the failure paths return.
    // The document is read into a second object, so a rejected one leaves no half-read values
    // behind.
    HouseAdSettings s;
    Doc doc = Doc::Read("housead.json", "HouseAdSettings");
    if (!doc.found()) {
        engine::log_info("House adverts: no house-advert service is configured; the house banner stays empty");
        return s;
    }
    HouseAdSettings read;
    doc.read("host", read.host);
    doc.read("port", read.port);
    doc.read("token", read.token);
    doc.read("caFile", read.caFile);
    doc.read_seconds("timeoutSeconds", read.timeoutSeconds, kMaxTimeoutSeconds);
    std::string problem = doc.address_problem(read.host, read.port);
    // The token is checked only when the address has passed, so the log names the first problem
    // found.
    if (problem.empty() && !Doc::LowerHex(read.token, 16)) problem = "its token is not 16 lowercase hexadecimal digits";
    if (!problem.empty()) {
        engine::log_error("House adverts: the settings in " + doc.from() + " are not used (" + problem +
                          "); the house banner stays empty");
        return s;
    }
    engine::log_info("House adverts: the house-advert service is " + read.address() + " (from " + doc.from() + ")");
    return read;
}

// The reference points into the stored copy: a later Set changes what it shows, and a static reset
// ends its life.
const HouseAdSettings& HouseAdSettings::Current() {
    if (!current) current = Load();
    return *current;
}

// When called before the first Current, this keeps the document from being read at all.
void HouseAdSettings::Set(const HouseAdSettings& settings) { current = settings; }
