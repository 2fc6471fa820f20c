/*
 * Compares HashString with known SHA-256 digests in base64, 44 characters each; the accented
 * letter is hashed as its single byte E9, and an empty text yields a digest like any other.
 */
#include "tessara/setup.h"
#include "tests/support/HostTest.h"

using TextHash = HostTest;

TEST_F(TextHash, IsThePrintableSha256OfTheTextsBytes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0="},
        {"", "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU="},
        {"Caf\xE9", "4TSYiFTmWD8GP8DprvpV2jsgq41VQTpoCPMVeJ1zwfU="},
    };
    for (const auto& [text, expected] : cases)
    {
        // One string may be both the text and the hash.
        Util::TString value = text;
        EXPECT_EQ(HashString(value, value), 1);
        EXPECT_EQ(value, expected);
    }
    EXPECT_THAT(Logged(), IsEmpty());
}
