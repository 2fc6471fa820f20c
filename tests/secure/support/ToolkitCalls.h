#pragma once

#include "src/secure/crypto/core/Bytes.h"
#include "tests/secure/support/TestData.h"

#include <ostream>

// The toolkit's entry points with vectors in place of (out, outLen, maxOut).
namespace Tessara::Crypto::Test {

// What a call answered, and the output that it delivered.
struct Outcome
{
    Status status = kOk;
    Data output;

    bool operator==(const Outcome&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Outcome& outcome)
    {
        return out << outcome.status << " [" << ToHex(outcome.output) << "]";
    }
};

// These fail the test when the object cannot be made.
OwnedAlgorithm NewAlgorithm(InfoAccessor accessor, const void* info = nullptr);
OwnedKey NewRawKey(Bytes bytes);
OwnedAlgorithm NewGenerator(Bytes seed, const RandomParameters* parameters = nullptr);

// One message through an initialised object: Updates of `step` bytes, then Final. Stops at the first failure.
constexpr std::size_t kWhole = UINT32_MAX;
Outcome DigestMessage(AlgorithmObject* object, Bytes message, std::size_t step = kWhole);
Outcome EncryptMessage(AlgorithmObject* object, Bytes message, std::size_t step = kWhole);
Outcome DecryptMessage(AlgorithmObject* object, Bytes message, std::size_t step = kWhole);
Outcome EncodeMessage(AlgorithmObject* object, Bytes message, std::size_t step = kWhole);
Outcome DecodeMessage(AlgorithmObject* object, Bytes message, std::size_t step = kWhole);

Outcome Generate(AlgorithmObject* generator, std::uint32_t length);

} // namespace Tessara::Crypto::Test
