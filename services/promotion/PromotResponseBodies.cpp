/*
 * Turns the records of a promotion reply into cache file names and display strings, looks up a
 * game's resources by type, and tidies game names after a reply is read. Each reply type hands its
 * own lists to one shared repair loop, which calls the repair of each game it holds. The display
 * helpers only read their record, while the repair changes the game in place, so each list that
 * shares the record sees the corrected name.
 */
#include "services/promotion/PromotResponseBodies.h"

#include <exception>

#include <fmt/format.h>

#include "services/promotion/PromotDebug.h"

namespace Quenvo {

namespace {

// A part of a cache file name: only A-Z a-z 0-9 . _ - (names are read back as
// file addresses, where "%", "?" and "#" would mean something else), no "..".
bool unsafe_part(const std::string& s) {
    // An empty string passes as harmless here, so the caller must test for an empty id itself.
    if (s.find("..") != std::string::npos) return true;
    for (unsigned char c : s)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
              c == '-'))
            return true;
    return false;
}

// Cuts blanks from both ends; text of nothing but blanks gives "". Both positions are inclusive,
// hence the + 1: for "  10 " b is 2 and e is 3, so two characters are kept.
std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

} // namespace

std::string PromotResponseBodyResourceInfo::GetCacheFileName() const {
    std::string ext;
    // The extension keeps its dot, and a name without a dot has none. The check below needs the
    // ternary because substr(1) on an empty string would throw.
    if (auto dot = name.rfind('.'); dot != std::string::npos) ext = name.substr(dot);
    // The id and the extension (past its own dot) must name a plain file in the cache folder.
    if (resource_id.empty() || unsafe_part(resource_id) || unsafe_part(ext.empty() ? ext : ext.substr(1)))
        return "";
    // With type number 1, id "a7" and name "icon.png" this gives "1_a7.png". The type number keeps
    // resources of different types apart when they share an id.
    std::string file = std::to_string(static_cast<int>(resource_type)) + "_" + resource_id + ext;
    // An id ending in a dot meets the extension's dot: the cache takes no name with "..".
    if (file.size() > 200 || file.find("..") != std::string::npos) return "";
    return file;
}

std::string PromotResponseBodyResourceInfo::ToString() const {
    return "(" + resource_id + "," + ToName(resource_type) + "," + url + ")";
}

std::string PromotResponseBodyResourceInfo::Info() const {
    return "(" + name + "," + size + "," + ToName(resource_type) + ")";
}

// Rounds to one decimal, so 4.26 shows as "(4.3)". Unlike the two counts below there is no empty
// case: a rating left at its default shows as "(0.0)".
std::string PromotResponseBodyGameInfo::GetRatingValueShowString() const { return fmt::format("({:.1f})", rating_value); }

std::string PromotResponseBodyGameInfo::GetRatingCountShowString() const {
    return rating_count.empty() ? "" : "(" + rating_count + ")";
}

std::string PromotResponseBodyGameInfo::GetInstallCountShowString() const {
    if (install.empty()) return "";
    std::string shown = install;
    // Of a range only the lower bound is shown: "1,000 - 5,000" becomes "(1,000)". Text without a
    // dash is shown untouched.
    if (auto dash = install.find('-'); dash != std::string::npos) shown = trim(install.substr(0, dash));
    return "(" + shown + ")";
}

std::string PromotResponseBodyGameInfo::ToString() const { return game_id + ", " + name + ", " + url; }

std::string PromotResponseBodyGameInfoAndResource::ToString() const {
    return PromotResponseBodyGameInfo::ToString() + " " + std::to_string(resources.size());
}

PromotResourceRef PromotResponseBodyGameInfoAndResource::GetResource(PromotResourceType type,
                                                                     bool logTargetTypeError) const {
    // An empty list is logged whatever logTargetTypeError says; the flag only governs the message
    // for a list that has entries but none of the wanted type.
    if (resources.empty()) {
        PromotDebug::PrintMessage(name + " Empty Resource List, Require " + ToName(type));
        return nullptr;
    }
    // List order decides between several resources of one type, and null entries are passed over.
    for (const auto& r : resources)
        if (r && r->resource_type == type) return r;
    if (logTargetTypeError) PromotDebug::PrintMessage(name + " Not Find Target Resource type " + ToName(type));
    return nullptr;
}

void PromotResponseBodyGameInfoAndResource::CheckAndFixNullError() {
    std::string::size_type at = 0;
    while ((at = name.find("&amp;", at)) != std::string::npos) {
        name.replace(at, 5, "&");
        // Stepping past the new "&" means one level of escaping is undone per call: "A &amp;amp;
        // B" becomes "A &amp; B", not "A & B".
        at += 1;
    }
}

void CheckAndFixNullErrorList(PromotGameList& list) {
    try {
        for (auto& g : list) {
            if (!g) continue;
            // The inner try confines a failure to its own game, so the rest of the list is still
            // repaired. The outer one catches what escapes from the loop itself, such as an
            // exception thrown while building the log line.
            try {
                g->CheckAndFixNullError();
            } catch (const std::exception& e) {
                PromotDebug::LogError(" CheckAndFixNullError " + g->name + " Exception " + e.what());
            }
        }
    } catch (const std::exception& e) {
        PromotDebug::LogError(std::string("List CheckAndFixNullError  Exception ") + e.what());
    }
}

void PromotResponseBodyOnPromotGames::CheckAndFixNullError() {
    CheckAndFixNullErrorList(inner_games);
    CheckAndFixNullErrorList(ext_games);
}
void PromotResponseBodyUnPromotGames::CheckAndFixNullError() { CheckAndFixNullErrorList(games); }
void PromotResponseBodyAdditionPromotGames::CheckAndFixNullError() { CheckAndFixNullErrorList(results); }

} // namespace Quenvo
