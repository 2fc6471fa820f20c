#pragma once

#include "src/secure/crypto/digest/Digests.h"
#include "src/secure/crypto/random/SeedPool.h"

namespace Tessara::Crypto {

// The generator behind InfoRandom: the SHA-1 construction of FIPS 186-2.
extern const MethodRecord kSha1GeneratorRecord;

// MD5 of a counter, for blinding values. It needs no heap, is ready as constructed and is wiped when destroyed.
struct CounterGenerator
{
    SeedPool<Md5> pool;
    Wiped<Md5::Value> output;
    std::size_t outputRemaining = 0;
};

// Forgets every seed.
void CounterGeneratorInit(CounterGenerator& generator);
void CounterGeneratorSeed(CounterGenerator& generator, Bytes seed);
void CounterGeneratorGenerate(CounterGenerator& generator, MutableBytes out);

} // namespace Tessara::Crypto
