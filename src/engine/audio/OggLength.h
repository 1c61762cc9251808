// The length of an Ogg Vorbis file, from its first and last pages: no decoder and no sound device are needed.
#pragma once

#include <string_view>

namespace Engine {

// In seconds; 0 when the bytes are not such a file.
float OggLength(std::string_view bytes);

} // namespace Engine
