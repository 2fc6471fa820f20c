#include "src/secure/SecureContentEngine.h"
#include "tessara/setup.h"

std::uint8_t HashString(Util::TString text, Util::TString& hash)
{
    constexpr std::uint32_t kVersion = 1;

    hash.Clear();
    SCE::SecureProperty property(SCE::Property::kSha256Text, kVersion);
    std::uint8_t* result = nullptr;
    std::uint32_t length = 0;
    if (SCE::SecureContentEngine().Process(property, reinterpret_cast<const std::uint8_t*>(text.c_str()),
                                           static_cast<std::uint32_t>(text.Length()), &result, &length,
                                           nullptr) != SCE::kSuccess)
        return 0;

    const std::unique_ptr<std::uint8_t[]> characters(result);
    hash = std::string(result, result + length);
    return 1;
}
