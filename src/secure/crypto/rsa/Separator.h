#pragma once

#include "src/secure/crypto/core/ConstantTime.h"

namespace Tessara::Crypto {

// The byte between a block's padding and its message.
struct Separator
{
    ConstantTime::Mask found = 0;
    std::uint32_t value = 0;
    std::uint32_t messageStart = 0;
};

// The first byte for which `endsPadding` answers a set mask. Every byte is read, and none is branched on.
template <class Predicate>
Separator FindSeparator(Bytes bytes, Predicate endsPadding)
{
    Separator separator;
    for (std::uint32_t i = 0; i < bytes.size(); ++i)
    {
        const ConstantTime::Mask isFirst = endsPadding(bytes[i]) & ~separator.found;
        separator.value |= isFirst & bytes[i];
        separator.messageStart |= isFirst & (i + 1);
        separator.found |= isFirst;
    }
    return separator;
}

} // namespace Tessara::Crypto
