/*
 * Tests what the toolkit's objects have in common, whatever the algorithm: how they take their
 * info, how stale or uninitialised ones are refused, how init searches a method list, and how
 * memory is handled. Most checks expect an exact status, which also fixes the order in which a
 * call examines its arguments. An object is created, given its info once, initialised with a
 * method list and then fed data, and the tests break this sequence at different points. The
 * allocation tests repeat a scenario under failing allocations and look for secrets in freed
 * memory.
 */
#include "src/secure/crypto/cipher/Ciphers.h"
#include "src/secure/crypto/digest/Digests.h"
#include "tests/secure/support/Allocations.h"
#include "tests/secure/support/ToolkitCalls.h"

#include <gtest/gtest.h>

namespace Tessara::Crypto::Test {
namespace {

// The null entry ends a method list, so this one is empty.
const MethodRecord* const kNoMethods[] = {nullptr};
const Data kIv(16, 0x1F);
const Data kKey = FromText("a key of just thirty-two bytes..");
const Data kMessage = FromText("the pending text");

TEST(ToolkitCore, AnAlgorithmTakesItsInfoOnce)
{
    AlgorithmObject* object = nullptr;
    const void* value = nullptr;
    ASSERT_EQ(KitCreateAlgorithm(&object), kOk);
    EXPECT_EQ(KitGetAlgorithmInfo(object, &value, InfoAesCbcPad), 515u);
    EXPECT_EQ(KitEncryptInit(object, nullptr, EncryptMethodList, nullptr), 515u);
    // Key info is refused for an algorithm, and the refusal leaves the object free to take its
    // proper info next.
    EXPECT_EQ(KitSetAlgorithmInfo(object, KeyInfoRaw, nullptr), 531u);

    // The IV is passed from a temporary, so reading it back below proves that the object made its
    // own copy.
    EXPECT_EQ(KitSetAlgorithmInfo(object, InfoAesCbcPad, Data(kIv).data()), kOk);
    EXPECT_EQ(KitSetAlgorithmInfo(object, InfoMd5, nullptr), 512u);
    EXPECT_EQ(KitGetAlgorithmInfo(object, &value, InfoMd5), 541u);
    ASSERT_EQ(KitGetAlgorithmInfo(object, &value, InfoAesCbcPad), kOk);
    EXPECT_EQ(ToHex({static_cast<const std::uint8_t*>(value), kIv.size()}), ToHex(kIv));
    KitDestroyAlgorithm(&object);
    EXPECT_EQ(object, nullptr);
}

TEST(ToolkitCore, AKeyTakesItsInfoOnce)
{
    const ByteItem item = AsItem(kKey);
    KeyObject* key = nullptr;
    const void* value = nullptr;
    EXPECT_EQ(KitSetKeyInfo(key, KeyInfoRaw, &item), 530u);
    EXPECT_EQ(KitGetKeyInfo(key, &value, KeyInfoRaw), 530u);
    ASSERT_EQ(KitCreateKey(&key), kOk);
    EXPECT_EQ(KitGetKeyInfo(key, &value, KeyInfoRaw), 529u);
    // Algorithm info is refused with 517 both before and after the key has its info; a second
    // valid info gives 526.
    EXPECT_EQ(KitSetKeyInfo(key, InfoMd5, &item), 517u);

    EXPECT_EQ(KitSetKeyInfo(key, KeyInfoRaw, &item), kOk);
    EXPECT_EQ(KitSetKeyInfo(key, KeyInfoRaw, &item), 526u);
    EXPECT_EQ(KitSetKeyInfo(key, InfoMd5, &item), 517u);
    ASSERT_EQ(KitGetKeyInfo(key, &value, KeyInfoRaw), kOk);
    // A different address with equal content shows that the key bytes were copied, not referenced.
    EXPECT_NE(static_cast<const ByteItem*>(value)->data, kKey.data());
    EXPECT_EQ(ToHex(AsBytes(*static_cast<const ByteItem*>(value))), ToHex(kKey));
    KitDestroyKey(&key);
    EXPECT_EQ(key, nullptr);
}

TEST(ToolkitCore, StaleObjectsAreRefusedAndLeftAlone)
{
    AlgorithmObject stale;
    KeyObject staleKey;
    // Spoils the marks by which live objects are recognised. Both objects are on the stack, so a
    // call that freed them would corrupt memory.
    stale.self = nullptr;
    staleKey.tag = 0;
    const auto cipher = NewAlgorithm(InfoRc4);
    std::uint32_t length = 0;

    EXPECT_EQ(KitSetAlgorithmInfo(&stale, InfoMd5, nullptr), 516u);
    EXPECT_EQ(DigestMessage(&stale, kMessage).status, 516u);
    // Without an algorithm the call stops at 516 before it looks at the key; with a valid one, the
    // stale key gives 530.
    EXPECT_EQ(KitEncryptInit(nullptr, &staleKey, EncryptMethodList, nullptr), 516u);
    EXPECT_EQ(KitEncryptInit(cipher.get(), &staleKey, EncryptMethodList, nullptr), 530u);
    // The cipher was never initialised successfully, yet the status is 539 rather than 514: the
    // random object is examined first.
    EXPECT_EQ(KitEncryptFinal(cipher.get(), nullptr, &length, 0, &stale, nullptr), 539u);
    EXPECT_EQ(KitRandomInit(&stale, RandomMethodList, nullptr), 539u);
    EXPECT_EQ(Generate(nullptr, 1).status, 539u);

    AlgorithmObject* pointer = &stale;
    // A stale object is not freed, but the caller's pointer is still cleared. The second call then
    // shows that a null pointer is accepted.
    KitDestroyAlgorithm(&pointer);
    EXPECT_EQ(pointer, nullptr);
    KitDestroyAlgorithm(&pointer);
}

TEST(ToolkitCore, OperationsNeedTheirFamilyAndAnInit)
{
    EXPECT_EQ(DigestMessage(NewAlgorithm(InfoMd5).get(), kMessage).status, 514u);
    EXPECT_EQ(EncryptMessage(NewAlgorithm(InfoRc4).get(), kMessage).status, 514u);
    EXPECT_EQ(DecodeMessage(NewAlgorithm(InfoPrintable).get(), kMessage).status, 514u);
    EXPECT_EQ(Generate(NewAlgorithm(InfoRandom).get(), 1).status, 538u);
    EXPECT_EQ(KitDigestInit(NewAlgorithm(InfoRc4).get(), nullptr, DigestMethodList, nullptr), 517u);
}

TEST(ToolkitCore, AFailedInitStopsTheObjectUntilOneSucceeds)
{
    const auto digest = NewAlgorithm(InfoSha1);
    // The second round starts from an object that has just worked, so it shows that a failed init
    // also cancels an earlier good one.
    for (int round = 0; round < 2; ++round)
    {
        EXPECT_EQ(KitDigestInit(digest.get(), nullptr, kNoMethods, nullptr), 545u);
        EXPECT_EQ(DigestMessage(digest.get(), kMessage).status, 514u);
        EXPECT_EQ(DigestMessage(digest.get(), {}).status, 514u);
        EXPECT_EQ(KitDigestInit(digest.get(), nullptr, DigestMethodList, nullptr), kOk);
        EXPECT_EQ(DigestMessage(digest.get(), kMessage).status, kOk);
    }

    const auto cipher = NewAlgorithm(InfoAesCbcPad, kIv.data());
    EXPECT_EQ(KitEncryptInit(cipher.get(), NewRawKey(kKey).get(), EncryptMethodList, nullptr), kOk);
    EXPECT_EQ(KitEncryptInit(cipher.get(), NewRawKey(Data(33)).get(), EncryptMethodList, nullptr), 528u);
    EXPECT_EQ(EncryptMessage(cipher.get(), kMessage).status, 514u);
    EXPECT_EQ(EncryptMessage(cipher.get(), {}).status, 514u);
}

TEST(ToolkitCore, NullDigestDataPassesOnlyWhenEmptyAndKeyless)
{
    const auto keyless = NewAlgorithm(InfoMd5);
    KitDigestInit(keyless.get(), nullptr, DigestMethodList, nullptr);
    EXPECT_EQ(KitDigestUpdate(keyless.get(), nullptr, 0, nullptr), kOk);
    EXPECT_EQ(KitDigestUpdate(keyless.get(), nullptr, 1, nullptr), 548u);

    // With a key, a null pointer is refused even for zero bytes. The comparison below shows that
    // the refused call left no trace and that the key does not change an MD5 digest.
    const auto keyed = NewAlgorithm(InfoMd5);
    KitDigestInit(keyed.get(), NewRawKey(kKey).get(), DigestMethodList, nullptr);
    EXPECT_EQ(KitDigestUpdate(keyed.get(), nullptr, 0, nullptr), 548u);
    EXPECT_EQ(DigestMessage(keyed.get(), kMessage), DigestMessage(keyless.get(), kMessage));
}

template <MethodStatus status>
struct Refusing : Md5
{
    MethodStatus Init(const MethodSetup&) override { return status; }
};

TEST(ToolkitCore, TheSearchPassesOverRefusalsButNotOverFatalOnes)
{
    const auto record = [](const AlgorithmMethodTable& methods, const KeyInfoType* keyType = nullptr) {
        return MethodRecord{kMd5Record.type, Direction::Decrypt, keyType, &methods};
    };
    const MethodRecord needsKey = record(kMethodsOf<Md5>, &kKeyInfoAes256);
    const MethodRecord refuses = record(kMethodsOf<Refusing<MethodStatus::Unexpected>>);
    const MethodRecord cancels = record(kMethodsOf<Refusing<MethodStatus::Cancelled>>);
    const MethodRecord otherDirection{kMd5Record.type, Direction::Encrypt, nullptr, &kMethodsOf<Md5>};
    const struct
    {
        // At most three of the four places are filled; the rest are null and end the list, so a
        // row with four records would have no end.
        const MethodRecord* methods[4];
        Status expected;
    } cases[] = {
        {{&kSha1Record, &otherDirection}, 545}, {{&refuses, &needsKey, &kSha1Record}, 542},
        {{&needsKey, &refuses}, 520},           {{&needsKey, &refuses, &kMd5Record}, kOk},
        {{&kMd5Record, &cancels}, kOk},         {{&cancels, &kMd5Record}, 519},
    };
    for (const auto& test : cases)
        EXPECT_EQ(KitDigestInit(NewAlgorithm(InfoMd5).get(), NewRawKey(kIv).get(), test.methods, nullptr),
                  test.expected);
}

TEST(ToolkitCore, AHolderThatCannotGrowDropsItsValuesAndStaysUsable)
{
    const InfoType types[12];
    FailEachAllocation([&] {
        InfoHolder holder;
        for (const InfoType& type : types)
        {
            const int* value = holder.Copy(7);
            if (!value)
                return false;
            // A failed Record empties the whole holder, the first value included, but the same
            // call must succeed when tried again.
            if (holder.Record(type, value) != kOk)
            {
                EXPECT_FALSE(holder.Find(types[0]));
                EXPECT_EQ(holder.Record(type, value), kOk);
                return false;
            }
        }
        return *static_cast<const int*>(holder.Find(types[0]).value()) == 7;
    });
}

// Leaves part of the message pending in the object when that is destroyed.
Status StartEncrypting(InfoAccessor accessor, const void* info)
{
    // Each step runs only if the one before succeeded, so the first failure is what the caller
    // gets. Seven bytes are less than a block, which keeps them inside a block cipher.
    const ByteItem item = AsItem(kKey);
    OwnedKey key;
    OwnedAlgorithm cipher;
    Status status = MakeKey(key, KeyInfoRaw, &item);
    if (status == kOk)
        status = MakeAlgorithm(cipher, accessor, info);
    if (status == kOk)
        status = KitEncryptInit(cipher.get(), key.get(), EncryptMethodList, nullptr);
    std::uint8_t out[16];
    std::uint32_t length = 0;
    return status != kOk
               ? status
               : KitEncryptUpdate(cipher.get(), out, &length, sizeof out, kMessage.data(), 7, nullptr, nullptr);
}

TEST(ToolkitCore, CiphersSurviveEachFailedAllocationAndWipeWhatTheyFree)
{
    // Frees a block that still holds the key, to prove that the watch notices one before the zero
    // counts below are relied on.
    SecureBuffer unwiped;
    ASSERT_TRUE(unwiped.Assign(kKey));
    ASSERT_EQ(CountUnwipedBlocks(kKey, [&] { KitFree(unwiped.Release().data); }), 1) << "the watch itself is blind";

    const Rc5Parameters rc5{16, 12, 32, kIv.data()};
    const std::pair<InfoAccessor, const void*> ciphers[] = {
        {InfoAesCbcPad, kIv.data()}, {InfoAes256CbcPad, kIv.data()}, {InfoRc4, nullptr}, {InfoRc5CbcPad, &rc5}};
    for (const auto& cipher : ciphers)
    {
        const auto scenario = [&] {
            const Status status = StartEncrypting(cipher.first, cipher.second);
            EXPECT_TRUE(status == kOk || status == 518) << status;
            return status == kOk;
        };
        // The lengths follow the scenario: 7 is what StartEncrypting sends, and 8 is the size of
        // RC5's IV. Changing the update there means changing the 7 here.
        for (const Bytes secret : {Bytes(kKey), Bytes(kMessage).first(7), Bytes(kIv).first(8)})
            EXPECT_EQ(CountUnwipedBlocks(secret, [&] { FailEachAllocation(scenario); }), 0);
    }
}

TEST(ToolkitCore, MemoryLayerKeepsItsOwnConventions)
{
    // The sign is the reverse of strcmp: a first string that sorts earlier gives 1. KitMemCompare
    // subtracts the second byte from the first, both unsigned: 1 - 255 = -254.
    EXPECT_EQ(KitStrCompare("a", "b"), 1);
    EXPECT_EQ(KitStrCompare("ab", "a"), -1);
    EXPECT_EQ(KitStrCompare("ab", "ab"), 0);
    EXPECT_EQ(KitMemCompare("ab\x01", "ab\xFF", 3), -254);
    EXPECT_EQ(KitMemCompare(nullptr, nullptr, 0), 0);

    char text[] = "overwritten";
    // The terminator is copied too, so the length is 2 although the array is longer.
    KitStrCopy(text, "ab");
    EXPECT_EQ(KitStrLen(text), 2u);
}

} // namespace
} // namespace Tessara::Crypto::Test
