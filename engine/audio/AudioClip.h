#pragma once
// A sound clip: a named resource with its length in seconds. Headless there
// are no samples; sources only count the play position against the length.

#include <string>

#include "engine/resources/Asset.h"

namespace engine {

class AudioClip : public Asset {
public:
    // A negative or non-finite length counts as 0.
    AudioClip(std::string name, float length_seconds);

    float length() const { return length_; }

private:
    float length_;
};

} // namespace engine
