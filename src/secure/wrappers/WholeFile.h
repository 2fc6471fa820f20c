#pragma once

#include "src/secure/Buffer.h"

namespace SCE {

// Fails for an empty file. A zero byte follows the contents, beyond the buffer's length.
Buffer ReadWholeFile(const char* path);

} // namespace SCE
