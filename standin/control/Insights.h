#pragma once

// The insights tab's calls are "HomePageInsightsWindow::CoFileOpened" and so on.

namespace standin {

// Puts the home dashboard's library beside the host from now on. Its "ReleaseController" is journalled. The bridge
// keeps the library once it has loaded it, so a test that closes the company must allow that load to stay out.
void InstallHomeDashboard();

} // namespace standin
