#pragma once
// What a minimap marker stands for: the player's vehicle or anything else.

#include <cstdint>

enum class MiniPointType : std::int32_t { Player = 0, Other = 1 };
