// libFuzzer entry: arbitrary bytes into busgame::fuzz::house_ad_reply.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    busgame::fuzz::house_ad_reply({reinterpret_cast<const char*>(data), size});
    return 0;
}
