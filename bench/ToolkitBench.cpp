// The toolkit's digest and block cipher, through its entry points, against other libraries on the same 16 KiB.

#include "bench/Figures.h"
#include "src/secure/crypto/digest/Digests.h"

#include <bearssl.h>
#include <benchmark/benchmark.h>
#include <mbedtls/sha256.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace {

using namespace Tessara::Crypto;

constexpr std::uint32_t kLength = 16 * 1024;
constexpr std::uint32_t kAesBlock = 16;
constexpr std::uint32_t kAesKey = 32;

std::vector<std::uint8_t> Sample(std::size_t length)
{
    // The counter is an int cut to a byte when stored, so the pattern runs 0 to 255 and starts
    // again: byte 256 is 0. Each library thus gets the same message, key and first vector.
    std::vector<std::uint8_t> bytes(length);
    std::iota(bytes.begin(), bytes.end(), 0);
    return bytes;
}

// `step` answers whether it succeeded.
template <class Step>
void Measure(benchmark::State& state, Step step)
{
    for (auto _ : state)
    {
        if (!step())
        {
            state.SkipWithError("the operation failed");
            return;
        }
        // Makes the compiler assume that all memory is read here, so it cannot drop the writes of
        // a result nobody looks at.
        benchmark::ClobberMemory();
    }
    // Gives the throughput: 1,000 iterations count as 16,384,000 bytes. A failed run returns
    // before this and reports none.
    state.SetBytesProcessed(state.iterations() * kLength);
}

void Sha256Toolkit(benchmark::State& state, const MethodRecord* record)
{
    const auto message = Sample(kLength);
    // A list of one record, ended by null, ties the run to the implementation that the
    // registration below passes in.
    const MethodRecord* const methods[] = {record, nullptr};
    OwnedAlgorithm digest;
    MakeAlgorithm(digest, InfoSha256);
    Sha256::Value value;
    std::uint32_t length = 0;
    // Each iteration is a whole digest, from init to final, and the chain of && stops at the first
    // call that fails.
    Measure(state, [&] {
        return KitDigestInit(digest.get(), nullptr, methods, nullptr) == kOk &&
               KitDigestUpdate(digest.get(), message.data(), kLength, nullptr) == kOk &&
               KitDigestFinal(digest.get(), value.data(), &length, value.size(), nullptr) == kOk;
    });
}
BENCHMARK_CAPTURE(Sha256Toolkit, fastest, &kSha256Record)->Name("sha256/toolkit");
BENCHMARK_CAPTURE(Sha256Toolkit, portable, &kPortableSha256Record)->Name("sha256/toolkit_portable");

void Sha256OpenSsl(benchmark::State& state)
{
    const auto message = Sample(kLength);
    // Fetched once ahead of the loop, so that looking up the algorithm is not timed with each
    // digest.
    const std::unique_ptr<EVP_MD, decltype(&EVP_MD_free)> type(EVP_MD_fetch(nullptr, "SHA256", nullptr), EVP_MD_free);
    Sha256::Value value;
    Measure(state,
            [&] { return EVP_Digest(message.data(), kLength, value.data(), nullptr, type.get(), nullptr) == 1; });
}
BENCHMARK(Sha256OpenSsl)->Name("sha256/openssl");

void Sha256MbedTls(benchmark::State& state)
{
    const auto message = Sample(kLength);
    Sha256::Value value;
    // The last argument, 0, asks for SHA-256; 1 would give SHA-224.
    Measure(state, [&] { return mbedtls_sha256_ret(message.data(), kLength, value.data(), 0) == 0; });
}
BENCHMARK(Sha256MbedTls)->Name("sha256/mbedtls");

// Both sides work in place on one endless chain, so that the tables are indexed by ever different bytes.
void AesCbcToolkit(benchmark::State& state, decltype(&KitEncryptInit) init, decltype(&KitEncryptUpdate) update,
                   MethodList methods)
{
    auto data = Sample(kLength);
    const auto keyBytes = Sample(kAesKey);
    const ByteItem keyItem = AsItem(keyBytes);
    OwnedKey key;
    OwnedAlgorithm cipher;
    MakeKey(key, KeyInfoRaw, &keyItem);
    MakeAlgorithm(cipher, InfoAes256CbcPad, Sample(kAesBlock).data());
    init(cipher.get(), key.get(), methods, nullptr);
    std::uint32_t length = 0;
    // Only update is repeated: init ran once above, and no final call follows. The length is 1024
    // whole blocks of 16 bytes, and the output overwrites the input, which makes it the input of
    // the next iteration.
    Measure(state, [&] {
        return update(cipher.get(), data.data(), &length, kLength, data.data(), kLength, nullptr, nullptr) == kOk;
    });
}
BENCHMARK_CAPTURE(AesCbcToolkit, encrypt, KitEncryptInit, KitEncryptUpdate, EncryptMethodList)
    ->Name("aes_cbc/toolkit_encrypt");
BENCHMARK_CAPTURE(AesCbcToolkit, decrypt, KitDecryptInit, KitDecryptUpdate, DecryptMethodList)
    ->Name("aes_cbc/toolkit_decrypt");

// The key type is deduced from the two functions, which differ between encryption and decryption,
// so a mismatched pair does not compile.
template <class Keys>
void AesCbcBearSsl(benchmark::State& state, void (*init)(Keys*, const void*, std::size_t),
                   void (*run)(const Keys*, void*, void*, std::size_t))
{
    auto data = Sample(kLength);
    // Not const, because each run leaves the last ciphertext block here, from which the next run
    // carries on.
    auto iv = Sample(kAesBlock);
    Keys keys;
    init(&keys, Sample(kAesKey).data(), kAesKey);
    Measure(state, [&] {
        run(&keys, iv.data(), data.data(), kLength);
        // The run function returns nothing and cannot fail, so the step reports success itself.
        return true;
    });
}
BENCHMARK_CAPTURE(AesCbcBearSsl, encrypt, br_aes_big_cbcenc_init, br_aes_big_cbcenc_run)
    ->Name("aes_cbc/bearssl_encrypt");
BENCHMARK_CAPTURE(AesCbcBearSsl, decrypt, br_aes_big_cbcdec_init, br_aes_big_cbcdec_run)
    ->Name("aes_cbc/bearssl_decrypt");

const Figure kSha256("sha256.vs_openssl", 1.15, [](const Results& results) {
    return results.Seconds("sha256/toolkit") / results.Seconds("sha256/openssl");
});

const Figure kPortableSha256("sha256.portable_vs_mbedtls", 1, [](const Results& results) {
    return results.Seconds("sha256/toolkit_portable") / results.Seconds("sha256/mbedtls");
});

// The worse direction decides, so a fast one cannot hide a slow one: ratios of 0.7 and 1.1 give
// 1.1, not their mean of 0.9.
const Figure kAesCbc("aes_cbc.vs_bearssl_tables", 1, [](const Results& results) {
    return std::max(results.Seconds("aes_cbc/toolkit_encrypt") / results.Seconds("aes_cbc/bearssl_encrypt"),
                    results.Seconds("aes_cbc/toolkit_decrypt") / results.Seconds("aes_cbc/bearssl_decrypt"));
});

} // namespace
