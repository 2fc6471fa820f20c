#pragma once

namespace Util {

// Deletes the file; non-zero when it is gone. The source file and line are for the host's log.
int _MorvDeleteFile(const char* path, const char* sourceFile, int line);

} // namespace Util
