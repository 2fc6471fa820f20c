#pragma once

// The stand-in's disk: a private temporary folder, made by the first write and removed when its maker exits. A forked
// process works on a copy. All paths here are the platform's, such as "C:\\Data\\token.dat", and none leads outside.

#include <optional>
#include <string>
#include <string_view>

namespace standin {

// Both also make the folders above.
void PutFile(std::string_view path, std::string_view content);
void MakeFolder(std::string_view path);

bool PathExists(std::string_view path);
std::optional<std::string> FileContent(std::string_view path);

// The path's parts, case-folded and joined by backslashes: one key for every way of writing the same path.
std::string PathKey(std::string_view path);

// Where the path really lies, for the stand-in's own file functions. Empty for an empty path or disk.
std::string NativePath(std::string_view path);

} // namespace standin
