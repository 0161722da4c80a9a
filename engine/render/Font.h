#pragma once
// A font resource ("HintFont"). Headless it is a named handle with a default size.

#include <string>

#include "engine/resources/Asset.h"

namespace engine {

class Font : public Asset {
public:
    explicit Font(std::string name, int default_size = 14) : Asset(std::move(name)), default_size_(default_size) {}
    int default_size() const { return default_size_; }

private:
    int default_size_;
};

} // namespace engine
