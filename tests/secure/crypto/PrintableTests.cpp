/*
 * Checks the toolkit's printable (base64) coding against libcrypto's encoder and against short
 * texts written by hand. One codec object serves message after message within a test, so the
 * results also show what it keeps from one call to the next. An Outcome pairs the status with the
 * bytes, and both have to match.
 */
#include "tests/secure/support/ToolkitCalls.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

namespace Tessara::Crypto::Test {
namespace {

TEST(ToolkitPrintable, AgreesWithLibcryptoOnMessageAfterMessage)
{
    std::mt19937 source(3);
    const auto codec = NewAlgorithm(InfoPrintable);
    ASSERT_EQ(KitEncodeInit(codec.get()), kOk);
    for (std::size_t length = 0; length <= 100; ++length)
    {
        const Data bytes = RandomData(source, length);
        // The encoder adds a zero byte after the text, and 2 * length + 5 leaves room for it: one
        // byte gives four characters and the zero, 5 of 7. The resize then drops it.
        Data text(2 * length + 5);
        text.resize(EVP_EncodeBlock(text.data(), bytes.data(), length));
        EXPECT_EQ(EncodeMessage(codec.get(), bytes, 1 + source() % 9), (Outcome{kOk, text}));
        EXPECT_EQ(DecodeMessage(codec.get(), text, 1 + source() % 9), (Outcome{kOk, bytes}));
    }
}

TEST(ToolkitPrintable, SkipsWhiteSpaceAndRefusesWhatIsNotSound)
{
    const struct
    {
        std::string_view text;
        Status status;
        // Stays empty unless a case gives output. YWJjY does: YWJj is a whole group and yields abc
        // before the lone Y is refused.
        const char* decoded = "";
    } cases[] = {
        {" YW\r\nJ\tj\n", kOk, "abc"},
        {"YQ=j", kOk, "a"},
        {"YW*j", 524},
        {"YW\xC1j", 524},
        {{"YW\0j", 4}, 524},
        {"YQ==YQ==", 524},
        {"Y===", 524},
        {"=WJj", 524},
        {"YWJ", 525},
        {"YWJjY", 525, "abc"},
    };
    const auto codec = NewAlgorithm(InfoPrintable);
    for (const auto& test : cases)
    {
        ASSERT_EQ(KitDecodeInit(codec.get()), kOk);
        EXPECT_EQ(DecodeMessage(codec.get(), FromText(test.text)), (Outcome{test.status, FromText(test.decoded)}))
            << test.text;
    }
}

TEST(ToolkitPrintable, ReportsTheRoomItNeedsAndCanBeAskedAgain)
{
    const auto codec = NewAlgorithm(InfoPrintable);
    std::uint8_t out[3];
    std::uint32_t length = 0;
    KitEncodeInit(codec.get());
    EXPECT_EQ(KitEncodeUpdate(codec.get(), out, &length, 3, FromText("xyz").data(), 3), 536u);
    EXPECT_EQ(length, 4u);
    // Two bytes do not fill a group of three, so no room is needed yet. The YWI= below holds ab
    // alone: the refused xyz was not taken in, and the refused final kept its bytes.
    EXPECT_EQ(KitEncodeUpdate(codec.get(), out, &length, 0, FromText("ab").data(), 2), kOk);
    EXPECT_EQ(KitEncodeFinal(codec.get(), out, &length, 3), 536u);
    EXPECT_EQ(EncodeMessage(codec.get(), {}).output, FromText("YWI="));

    KitDecodeInit(codec.get());
    EXPECT_EQ(KitDecodeUpdate(codec.get(), out, &length, 3, FromText("eHl6YWJjZ").data(), 9), 536u);
    EXPECT_EQ(length, 6u);
    EXPECT_EQ(KitDecodeFinal(codec.get(), out, &length, 2), 536u);
    EXPECT_EQ(DecodeMessage(codec.get(), {}).output, FromText("abc"));
}

} // namespace
} // namespace Tessara::Crypto::Test
