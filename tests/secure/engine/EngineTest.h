#pragma once

#include "src/secure/SecureContentEngine.h"
#include "tests/secure/engine/Peer.h"
#include "tests/support/HostTest.h"

struct Outcome
{
    SCE::ResultCode code = 0;
    Data bytes;
};

// Each also checks that a failure leaves the outputs untouched.
Outcome Process(SCE::SecureProperty& property, const Data& input, const char* keyFile = nullptr);
Outcome Process(SCE::ISecureObject& object, const Data& input, const char* keyFile = nullptr);
Outcome Inverse(SCE::ISecureObject& object, const Data& input);

Data Slice(const Data& bytes, std::size_t start, std::size_t length = SIZE_MAX);
Data operator+(Data left, const Data& right);
Data Contents(const SCE::Buffer& buffer);

void Fill(SCE::SecureProperty::ByteField& field, std::uint32_t& length, const Data& value);
void SetBytes(SCE::ISecureObject& object, std::uint32_t field, const Data& value);

// Of 1024 bits.
const peer::RsaPair& TestPair();

// Both start with a zero byte, which must not make them count as absent.
inline const Data kTestIv = FromHex("000102030405060708090a0b0c0d0e0f");
inline const Data kTestKey = FromHex("00112233445566778899aabbccddeeff");
inline const Data kTestPlain = FromText("Invoice 1042, paid in full");

// A property of version 0x10203 with kTestIv, kTestKey and the pieces of both keys of TestPair.
struct FullProperty : SCE::SecureProperty
{
    explicit FullProperty(std::uint32_t id, std::int32_t variant = SCE::kVariantDefault);
};
