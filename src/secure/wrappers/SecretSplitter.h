#pragma once

#include "src/secure/Buffer.h"

namespace SCE {

class secretSplitter
{
public:
    // Takes all of a secret's 2 to 255 shares, in any order. The secret is a byte shorter than a share.
    static Buffer Recombine(std::span<const Buffer> pieces);
};

} // namespace SCE
