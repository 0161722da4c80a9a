/*
 * Loads the promotion service's address and signing data and keeps the result for later callers.
 * Load() gives back either a complete set that passed its checks or untouched defaults. Current()
 * stores whichever it got, until Set() replaces it or the static reset clears it.
 */
#include "services/promotion/PromotServiceSettings.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/net/ServiceSettingsDocument.h"

namespace Quenvo {

namespace {

std::optional<PromotServiceSettings> current;
engine::StaticReset reset_settings([] { current.reset(); });

} // namespace

PromotServiceSettings PromotServiceSettings::Load() {
    using Doc = engine::ServiceSettingsDocument;
    // Handed back on failure; values are read into a separate object so that a rejected document
    // leaves no field half applied.
    PromotServiceSettings s;
    Doc doc = Doc::Read("promotion.json", "PromotServiceSettings");
    if (!doc.found()) {
        engine::log_info("Cross-promotion: no promotion service is configured; promotion stays off");
        return s;
    }
    PromotServiceSettings read;
    doc.read("host", read.host);
    doc.read("port", read.port);
    doc.read("appKey", read.appKey);
    doc.read("appSecret", read.appSecret);
    doc.read("caFile", read.caFile);
    doc.read_seconds("timeoutSeconds", read.timeoutSeconds, kMaxTimeoutSeconds);
    std::string problem = doc.address_problem(read.host, read.port);
    // The first problem found is the one reported, so this check runs only if the address passed.
    if (problem.empty() && !Doc::LowerHex(read.appKey, 32)) problem = "its appKey is not 32 lowercase hexadecimal digits";
    if (problem.empty() && !Doc::LowerHex(read.appSecret, 32)) problem = "its appSecret is not 32 lowercase hexadecimal digits";
    if (!problem.empty()) {
        engine::log_error("Cross-promotion: the settings in " + doc.from() + " are not used (" + problem +
                          "); promotion stays off");
        return s;
    }
    engine::log_info("Cross-promotion: the promotion service is " + read.address() + " (from " + doc.from() + ")");
    return read;
}

const PromotServiceSettings& PromotServiceSettings::Current() {
    // A failed load is stored too, so its log line is not repeated on each call.
    if (!current) current = Load();
    return *current;
}

void PromotServiceSettings::Set(const PromotServiceSettings& settings) { current = settings; }

} // namespace Quenvo
