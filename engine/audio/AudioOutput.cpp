/*
 * Defines the interface's virtual destructor, giving the class one out-of-line home.
 */
#include "engine/audio/AudioOutput.h"

namespace engine {

AudioOutput::~AudioOutput() = default;

} // namespace engine
