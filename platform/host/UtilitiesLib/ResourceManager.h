#pragma once

#include "platform/host/UtilitiesLib/Status.h"

namespace Util {

class TString;

class ResourceManager
{
public:
    void LoadStringA(HINSTANCE module, WORD group, WORD entry, TString& text, Status& status, int options);
};

ResourceManager& GetResourceManager();

} // namespace Util
