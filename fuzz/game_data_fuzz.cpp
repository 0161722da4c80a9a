// libFuzzer entry: arbitrary bytes into busgame::fuzz::game_data.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    busgame::fuzz::game_data({reinterpret_cast<const char*>(data), size});
    return 0;
}
