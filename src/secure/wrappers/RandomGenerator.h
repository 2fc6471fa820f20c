#pragma once

#include "src/secure/Buffer.h"

namespace SCE {

// From the system's secure generator.
Buffer SystemRandomBytes(std::uint32_t length);

// The toolkit's generator, seeded from the machine's state and the system's generator.
class randgen
{
public:
    randgen();

    bool IsReady() const { return m_algorithm != nullptr; }
    Buffer Generate(std::uint32_t length);
    // Null unless ready.
    Crypto::AlgorithmObject* RandomObject() const { return m_algorithm.get(); }

private:
    bool Seed();

    Crypto::OwnedAlgorithm m_algorithm;
};

} // namespace SCE
