#include "src/secure/objects/RFC1113Encode.h"

#include "src/secure/wrappers/Printable.h"

namespace SCE {

ResultCode RFC1113Encode::Process(const std::uint8_t* input, std::uint32_t inputLength, std::uint8_t** output,
                                  std::uint32_t* outputLength, const char*)
{
    return Operate(input, inputLength, output, outputLength,
                   [](Buffer& data) { return Advance(data, Encode(data).Result(), kEncodingFailed); });
}

ResultCode RFC1113Encode::Inverse(const std::uint8_t* input, std::uint32_t inputLength, std::uint8_t** output,
                                  std::uint32_t* outputLength, const char*)
{
    return Operate(input, inputLength, output, outputLength,
                   [](Buffer& data) { return Advance(data, Decode::Run(data), kEncodingFailed); });
}

} // namespace SCE
