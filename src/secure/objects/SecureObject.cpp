#include "src/secure/objects/SecureObject.h"

#include <algorithm>

namespace SCE {

ResultCode ISecureObject::Inverse(const std::uint8_t*, std::uint32_t, std::uint8_t**, std::uint32_t*, const char*)
{
    return kSuccess;
}

ResultCode ISecureObject::Deliver(const Buffer& result, std::uint8_t** output, std::uint32_t* outputLength)
{
    auto* const array = new (std::nothrow) std::uint8_t[result.Length()];
    if (!array)
        return kOutOfMemory;
    std::copy_n(result.Data(), result.Length(), array);
    *output = array;
    *outputLength = result.Length();
    return kSuccess;
}

ResultCode Advance(Buffer& data, Buffer result, ResultCode failure)
{
    if (!result)
        return failure;
    data = std::move(result);
    return kSuccess;
}

} // namespace SCE
