// One private operation with a key of 2048 bits, blinding included, each library with its key already loaded.

#include "bench/Figures.h"
#include "src/secure/crypto/Toolkit.h"

#include <benchmark/benchmark.h>
#include <mbedtls/pk.h>
#include <mbedtls/rsa.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <array>
#include <vector>

using namespace Tessara::Crypto;

namespace {

constexpr std::uint32_t kBits = 2048;
using Block = std::array<std::uint8_t, kBits / 8>;

struct Key
{
    Key()
    {
        // The generated pair is kept as unencrypted PKCS#8, the one form that the toolkit and Mbed
        // TLS both load below, while OpenSSL uses the pair itself.
        const std::shared_ptr<PKCS8_PRIV_KEY_INFO> info(EVP_PKEY2PKCS8(peer.get()), PKCS8_PRIV_KEY_INFO_free);
        // With a null output the encoder only returns the length, so the buffer gets its exact
        // size before the second call fills it.
        der.resize(i2d_PKCS8_PRIV_KEY_INFO(info.get(), nullptr));
        // The encoder moves the pointer it is given past what it wrote, so it gets a copy.
        std::uint8_t* cursor = der.data();
        i2d_PKCS8_PRIV_KEY_INFO(info.get(), &cursor);
    }

    std::shared_ptr<EVP_PKEY> peer{EVP_RSA_gen(kBits), EVP_PKEY_free};
    std::vector<std::uint8_t> der;
};

const Key& SharedKey()
{
    // Made on the first call and then kept, so all three benchmarks work with one key and none
    // times its generation.
    static const Key key;
    return key;
}

// Each result is the next input, so that the processor cannot learn the branches that one block takes.
template <class Operation>
void Measure(benchmark::State& state, Operation operation)
{
    Block in;
    Block out;
    // As a big-endian number the input must stay below the modulus. A modulus of 2048 bits starts
    // with a byte of at least 0x80, so 0x5A is low enough, and each result is again below the
    // modulus.
    in.fill(0x5A);
    for (auto _ : state)
    {
        if (!operation(in, out))
            return state.SkipWithError("the private operation failed");
        in = out;
    }
}

void RsaPrivate(benchmark::State& state)
{
    const ByteItem der{SharedKey().der.data(), static_cast<std::uint32_t>(SharedKey().der.size())};
    OwnedKey key;
    OwnedAlgorithm rsa;
    MakeKey(key, KeyInfoRsaPrivateBer, &der);
    MakeAlgorithm(rsa, InfoRsaRawPrivate);
    KitDecryptInit(rsa.get(), key.get(), DecryptMethodList, nullptr);
    Measure(state, [&](const Block& in, Block& out) {
        std::uint32_t length = 0;
        return KitDecryptUpdate(rsa.get(), out.data(), &length, sizeof out, in.data(), sizeof in, nullptr, nullptr) ==
               kOk;
    });
}

void RsaPrivateMbedTls(benchmark::State& state)
{
    mbedtls_pk_context key;
    mbedtls_pk_init(&key);
    // The context lives on the stack, so this owner frees only what it holds, on the early return
    // too.
    const std::shared_ptr<mbedtls_pk_context> owner(&key, mbedtls_pk_free);
    if (mbedtls_pk_parse_key(&key, SharedKey().der.data(), SharedKey().der.size(), nullptr, 0) != 0)
        return state.SkipWithError("the key was refused");

    // RAND_bytes returns 1 on success where Mbed TLS expects 0, hence the subtraction: 1 becomes
    // 0, and a failure stays nonzero.
    const auto random = [](void*, std::uint8_t* out, std::size_t length) {
        return RAND_bytes(out, static_cast<int>(length)) - 1;
    };
    Measure(state, [&](const Block& in, Block& out) {
        return mbedtls_rsa_private(mbedtls_pk_rsa(key), random, nullptr, in.data(), out.data()) == 0;
    });
}

void RsaPrivateOpenSsl(benchmark::State& state)
{
    const std::shared_ptr<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(SharedKey().peer.get(), nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY_decrypt_init(context.get());
    EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_NO_PADDING);
    Measure(state, [&](const Block& in, Block& out) {
        // OpenSSL reads this as the room in the output and overwrites it with the length written,
        // so it is set anew each time.
        std::size_t length = out.size();
        return EVP_PKEY_decrypt(context.get(), out.data(), &length, in.data(), in.size()) == 1;
    });
}

BENCHMARK(RsaPrivate)->Name("rsa2048/toolkit");
BENCHMARK(RsaPrivateMbedTls)->Name("rsa2048/mbedtls");
BENCHMARK(RsaPrivateOpenSsl)->Name("rsa2048/openssl");

const Figure kVsMbedTls("rsa2048.vs_mbedtls", 0.8, [](const Results& results) {
    return results.Seconds("rsa2048/toolkit") / results.Seconds("rsa2048/mbedtls");
});

const Figure kVsOpenSsl("rsa2048.vs_openssl", Figure::kReportedOnly, [](const Results& results) {
    return results.Seconds("rsa2048/toolkit") / results.Seconds("rsa2048/openssl");
});

} // namespace
