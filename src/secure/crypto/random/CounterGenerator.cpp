#include "src/secure/crypto/random/Generators.h"

#include <memory>

namespace Tessara::Crypto {
namespace {

void Refill(CounterGenerator& generator)
{
    SeedPool<Md5>& pool = generator.pool;
    pool.digest.Update(pool.state);
    pool.digest.Finish(generator.output);
    generator.outputRemaining = generator.output.size();
    if (pool.seedCountdown == 0)
        AddBigEndian(pool.state, pool.increment);
    else
        AddBigEndian(pool.state, {}, 1);
}

} // namespace

void CounterGeneratorInit(CounterGenerator& generator)
{
    std::destroy_at(&generator);
    std::construct_at(&generator);
}

void CounterGeneratorSeed(CounterGenerator& generator, Bytes seed)
{
    generator.pool.Seed(seed);
}

void CounterGeneratorGenerate(CounterGenerator& generator, MutableBytes out)
{
    if (generator.pool.Absorb())
        generator.outputRemaining = 0;
    for (std::uint8_t& byte : out)
    {
        if (generator.outputRemaining == 0)
            Refill(generator);
        byte = generator.output[generator.output.size() - generator.outputRemaining--];
    }
}

} // namespace Tessara::Crypto
