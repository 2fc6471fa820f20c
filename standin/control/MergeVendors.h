#pragma once

// What the merge-vendors view model has been given, and what the user has picked in it.

#include <string>
#include <vector>

namespace standin {

struct MergeVendorsView
{
    struct Given
    {
        std::string operation; // the view model's, such as "UpdateBalance"
        std::wstring xml;
        int action = 0; // of AddUpdateDeleteVendor
    };

    std::vector<Given> given;
    // What GetSelectedVendorDetails answers; null while the user has picked nothing.
    const wchar_t* selected = nullptr;
    std::wstring selectedText;
    bool running = false;

    void Select(std::wstring xml)
    {
        selectedText = std::move(xml);
        selected = selectedText.c_str();
    }
};

} // namespace standin
