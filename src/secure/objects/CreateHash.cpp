#include "src/secure/objects/CreateHash.h"

#include "src/secure/wrappers/Digest.h"
#include "src/secure/wrappers/Printable.h"

namespace SCE {

ResultCode CreateHash::Process(const std::uint8_t* input, std::uint32_t inputLength, std::uint8_t** output,
                               std::uint32_t* outputLength, const char*)
{
    return Operate(input, inputLength, output, outputLength, [this](Buffer& data) {
        SCE_TRY(Advance(data, Digest(m_digestType).DigestOf(data), kDigestFailed));
        return m_flags & FlagEncoded ? Advance(data, Encode(data).Result(), kEncodingFailed) : kSuccess;
    });
}

void CreateHash::SetWord(std::uint32_t field, std::uint32_t value, std::uint32_t)
{
    if (field == Field::kFlags)
        m_flags = value;
}

} // namespace SCE
