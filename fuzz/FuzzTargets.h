#pragma once
// What the fuzzers feed with arbitrary bytes: the readers of outside input.
// Each runs one input on a fresh headless engine and must never crash, hang
// or leak, whatever the bytes. The fuzz test binary replays the kept inputs
// under fuzz/corpus/<reader>/ and fuzz/regressions/<reader>/ through them.

#include <string>
#include <string_view>
#include <vector>

namespace busgame::fuzz {

// A script of player actions (ScriptRunner::load).
void script(std::string_view bytes);
// The game-data file, then the user row and the first level rows read from it.
void game_data(std::string_view bytes);
// prefs.db: the bytes as the save file, loaded, then written once.
void prefs_file(std::string_view bytes);
// A level template's node data (EasyTemplateNode::ReadData), then built.
void level_template(std::string_view bytes);
// A reply of the cross-promotion service, read as each of its reply records
// (JsonCustom), then repaired and its resources named as cache files.
void promotion_reply(std::string_view bytes);
// A reply of the house-advert service: split into its parts, the click and
// picture addresses checked, and the same bytes decoded as the advert's picture.
void house_ad_reply(std::string_view bytes);

struct Reader {
    const char* name;  // the folder name under fuzz/corpus and fuzz/regressions
    void (*run)(std::string_view);
};
const std::vector<Reader>& readers();

} // namespace busgame::fuzz
