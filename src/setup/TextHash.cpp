#include "src/secure/SecureContentEngine.h"
#include "tessara/setup.h"

#include <algorithm>

std::uint8_t HashString(Util::TString text, Util::TString& hash)
{
    constexpr std::uint32_t kVersion = 1;
    // The RFC 1113 text of a SHA-256 digest, and its terminator.
    constexpr std::uint32_t kHashCapacity = 45;

    hash.Clear();
    SCE::SecureProperty property(SCE::Property::kSha256Text, kVersion);
    std::uint8_t* result = nullptr;
    std::uint32_t length = 0;
    if (SCE::SecureContentEngine().Process(property, reinterpret_cast<const std::uint8_t*>(text.c_str()),
                                           static_cast<std::uint32_t>(text.Length()), &result, &length,
                                           nullptr) != SCE::kSuccess)
        return 0;

    const std::unique_ptr<std::uint8_t[]> characters(result);
    char printable[kHashCapacity] = {};
    std::copy_n(result, std::min(length, kHashCapacity - 1), printable);
    hash = printable;
    return 1;
}
