/*
 * Gives each named layer as a bit mask, the value 1 shifted left by the layer's number in
 * SRLayers, so masks combine with a bitwise or.
 */
#pragma once
// Masks of the project's layers. All leaves out the highest layer (31).

class SRLayerMask {
public:
    SRLayerMask() = delete;
    static constexpr int All = 2147483647;
    static constexpr int None = 0;
    static constexpr int Default = 1;
    static constexpr int TransparentFX = 2;
    static constexpr int Ignore_Raycast = 4;
    static constexpr int Water = 16;
    static constexpr int UI = 32;
    // Vehicle is layer 8, so its mask is 1 << 8 = 256; its list position in SRLayers, 5, plays no
    // part.
    static constexpr int Vehicle = 256;
    static constexpr int Wheel = 512;
    static constexpr int Ground = 1024;
    static constexpr int Shodow = 2048;
    static constexpr int Item = 4096;
    static constexpr int TrafficPoint = 8192;
    static constexpr int SmallItem = 16384;
    static constexpr int Build = 32768;
    static constexpr int Goods = 65536;
    static constexpr int CarCreatTrigger = 131072;
    static constexpr int NpcCar = 262144;
    static constexpr int ParkArea = 524288;
};
