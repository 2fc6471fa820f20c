/*
 * Runs one set of checks over MD5, SHA-1 and SHA-256, the last both with DigestMethodList and with
 * a list holding only the portable routine. Each DigestCase pairs an accessor and a method list
 * with the libcrypto digest to compare with. The fixture makes and initialises a fresh object for
 * each test; two of the tests send message after message through it, so a successful final must
 * leave it ready for the next one.
 */
#include "src/secure/crypto/digest/Digests.h"
#include "tests/secure/support/ToolkitCalls.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

namespace Tessara::Crypto::Test {
namespace {

// The list ends with a null entry. With a single record in it, initialisation has no other routine
// to pick.
const MethodRecord* const kPortableOnly[] = {&kPortableSha256Record, nullptr};

struct DigestCase
{
    const char* name;
    InfoAccessor accessor;
    MethodList methods;
    const EVP_MD* (*peer)();
    // What the length variable holds after a final refused for lack of room: the needed 16 for
    // MD5, and for the others the value it had before the call.
    std::uint32_t lengthWhenRefused;
    std::array<const char*, 3> published; // of the empty text, abc, and a million times a
};

constexpr std::uint32_t kUntouched = 99;
constexpr std::array kSha256Vectors{"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
                                    "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
                                    "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"};

const DigestCase kCases[] = {
    {"Md5",
     InfoMd5,
     DigestMethodList,
     EVP_md5,
     16,
     {"d41d8cd98f00b204e9800998ecf8427e", "900150983cd24fb0d6963f7d28e17f72", "7707d6ae4e027c70eea2a935c2296f21"}},
    {"Sha1",
     InfoSha1,
     EncryptMethodList,
     EVP_sha1,
     kUntouched,
     {"da39a3ee5e6b4b0d3255bfef95601890afd80709", "a9993e364706816aba3e25717850c26c9cd0d89d",
      "34aa973cd4c4daa4f61eeb2bdbad27316534016f"}},
    {"Sha256", InfoSha256, DigestMethodList, EVP_sha256, kUntouched, kSha256Vectors},
    {"PortableSha256", InfoSha256, kPortableOnly, EVP_sha256, kUntouched, kSha256Vectors},
};

class ToolkitDigest : public testing::TestWithParam<DigestCase>
{
protected:
    // A failed assertion here keeps the test body from running on an object that was not
    // initialised.
    void SetUp() override { ASSERT_EQ(KitDigestInit(m_digest.get(), nullptr, GetParam().methods, nullptr), kOk); }

    const OwnedAlgorithm m_digest = NewAlgorithm(GetParam().accessor);
};

TEST_P(ToolkitDigest, GivesThePublishedValuesOneAfterAnother)
{
    const Data messages[] = {{}, FromText("abc"), Data(1'000'000, 'a')};
    // 4099 is 64 * 64 + 3, so each further piece of the long message starts 3 bytes later within a
    // 64-byte block.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(DigestMessage(m_digest.get(), messages[i], 4099), (Outcome{kOk, FromHex(GetParam().published[i])}));
}

TEST_P(ToolkitDigest, AgreesWithLibcryptoAtEveryLengthAndCut)
{
    std::mt19937 source(1);
    // These lengths pass the end of a 64-byte block six times, and also the step from 55 to 56
    // bytes, where the padding and the length field no longer fit into the last block.
    for (std::size_t length = 0; length <= 400; ++length)
    {
        const Data message = RandomData(source, length);
        Data expected(EVP_MD_size(GetParam().peer()));
        ASSERT_TRUE(EVP_Digest(message.data(), length, expected.data(), nullptr, GetParam().peer(), nullptr));
        // The random step lies between 1 and 200 bytes, so pieces can be shorter or longer than a
        // block.
        for (const std::size_t step : {kWhole, std::size_t{1 + source() % 200}})
            ASSERT_EQ(DigestMessage(m_digest.get(), message, step), (Outcome{kOk, expected}))
                << length << " by " << step;
    }
}

TEST_P(ToolkitDigest, AFinalWithoutRoomKeepsTheMessage)
{
    const Data expected = FromHex(GetParam().published[1]);
    Data small(expected.size() - 1);
    std::uint32_t length = kUntouched;
    KitDigestUpdate(m_digest.get(), FromText("abc").data(), 3, nullptr);
    EXPECT_EQ(KitDigestFinal(m_digest.get(), small.data(), &length, small.size(), nullptr), 536u);
    EXPECT_EQ(length, GetParam().lengthWhenRefused);
    // The empty message adds nothing, so this yields the digest of abc only if the refused final
    // left the state untouched.
    EXPECT_EQ(DigestMessage(m_digest.get(), {}).output, expected);
}

INSTANTIATE_TEST_SUITE_P(Each, ToolkitDigest, testing::ValuesIn(kCases),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace Tessara::Crypto::Test
