#pragma once

// What the installation keeps of its licence, in the folder the host's data lives in.
namespace InstallLib {

// 0 when the installation's files cannot be read from that folder.
int Initialize(const char* dataFolder);

// Copies the e-mail id that signed up the licence into `emailId`, which holds kEmailIdSize characters with the
// terminator. False, with it untouched, when the installation has none for that licence.
inline constexpr int kEmailIdSize = 257;
bool GetInstalledEmailId(const char* licenceNumber, char* emailId);

} // namespace InstallLib
