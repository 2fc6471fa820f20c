#include "tests/secure/engine/EngineTest.h"

using namespace SCE;

namespace {

template <class Operation>
Outcome Capture(const Data& input, const Operation& operation)
{
    constexpr std::uint32_t kUntouched = 0xDEAD;
    constexpr std::uint8_t kNothing = 0;
    std::uint8_t* output = nullptr;
    std::uint32_t length = kUntouched;
    const ResultCode code = operation(input.empty() ? &kNothing : input.data(), input.size(), &output, &length);
    const std::unique_ptr<std::uint8_t[]> owner(output);
    EXPECT_TRUE(output ? code == kSuccess : length == kUntouched) << code;
    return {code, output ? Data(output, output + length) : Data()};
}

// The shares of s + x + x * x at 1, 2 and 3, in the field of 256 elements.
void FillPieces(SecureProperty::Pieces& pieces, std::uint32_t& length, const Data& secret)
{
    for (const std::uint8_t x : {1, 2, 3})
    {
        Data share = secret;
        for (std::uint8_t& byte : share)
            byte ^= x == 1 ? 0 : 6;
        Fill(pieces[x - 1], length, share + Data{x});
    }
}

} // namespace

Outcome Process(SecureProperty& property, const Data& input, const char* keyFile)
{
    return Capture(input,
                   [&](auto... arguments) { return SecureContentEngine().Process(property, arguments..., keyFile); });
}

Outcome Process(ISecureObject& object, const Data& input, const char* keyFile)
{
    return Capture(input, [&](auto... arguments) { return object.Process(arguments..., keyFile); });
}

Outcome Inverse(ISecureObject& object, const Data& input)
{
    return Capture(input, [&](auto... arguments) { return object.Inverse(arguments..., nullptr); });
}

Data Slice(const Data& bytes, std::size_t start, std::size_t length)
{
    start = std::min(start, bytes.size());
    return {bytes.begin() + start, bytes.begin() + start + std::min(length, bytes.size() - start)};
}

Data operator+(Data left, const Data& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

Data Contents(const Buffer& buffer)
{
    return {buffer.Data(), buffer.Data() + buffer.Length()};
}

void Fill(SecureProperty::ByteField& field, std::uint32_t& length, const Data& value)
{
    field = std::make_unique<std::uint8_t[]>(value.size());
    std::copy(value.begin(), value.end(), field.get());
    length = value.size();
}

void SetBytes(ISecureObject& object, std::uint32_t field, const Data& value)
{
    object.SetBytes(field, value.data(), value.size());
}

const peer::RsaPair& TestPair()
{
    static const peer::RsaPair pair(1024);
    return pair;
}

FullProperty::FullProperty(std::uint32_t id, std::int32_t variant) : SecureProperty(id, 0x10203)
{
    static const Data publicText = TestPair().PublicText();
    static const Data privateText = TestPair().PrivateText();
    this->variant = variant;
    Fill(iv, ivLength, kTestIv);
    Fill(key, keyLength, kTestKey);
    FillPieces(publicKeyPieces, publicPieceLength, publicText);
    FillPieces(privateKeyPieces, privatePieceLength, privateText);
}
