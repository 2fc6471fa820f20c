#pragma once

namespace Util {

// 1 on a 64-bit system.
int Is64BitMachine();

// The system's version numbers (major, minor, build, service pack) and its service-pack text, into a buffer of at
// least 128 characters.
void GetOSVerWithBuildNum(int& major, int& minor, int& build, int& servicePack, char* text);

} // namespace Util
