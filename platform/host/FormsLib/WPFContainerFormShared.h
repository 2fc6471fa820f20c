#pragma once

// A host form around one managed window. Making the object opens the form, which outlives it: the form finds the
// launcher by name among the module's exports and calls it with its own window as the parent and its client size.
class WPFContainerFormShared
{
public:
    // The launcher has the form of every window launcher: (HWND parent, int x, int y, int width, int height) → HWND.
    WPFContainerFormShared(const char* moduleName, const char* launcherName, int formId, const char* title, int width,
                           int height, bool option);
    WPFContainerFormShared(const WPFContainerFormShared&) = delete;
    WPFContainerFormShared& operator=(const WPFContainerFormShared&) = delete;
    ~WPFContainerFormShared();
};
