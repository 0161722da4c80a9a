// libFuzzer entry: arbitrary bytes into busgame::fuzz::promotion_reply.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    busgame::fuzz::promotion_reply({reinterpret_cast<const char*>(data), size});
    return 0;
}
