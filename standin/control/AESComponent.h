#pragma once

// The managed AES component: what it was given, and the texts it last handed back, which it keeps alive.

#include <string>
#include <vector>

namespace standin {

struct AESComponent
{
    std::vector<std::wstring> received; // each text given to it, as it arrived
    std::wstring secretKeys = L"k1,k2,k3";
    std::wstring lastReply;
};

} // namespace standin
