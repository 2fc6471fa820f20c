/*
 * Drives the toolkit's init, update and final calls for the tests and gathers what they write into
 * one vector. The message helpers differ in the pair of functions and the trailing arguments that
 * they hand to Run, which does the slicing and the bookkeeping. The New helpers report a failed
 * step through EXPECT, which lets the test go on, so the object is returned even then.
 */
#include "tests/secure/support/ToolkitCalls.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tessara::Crypto::Test {
namespace {

// `trailing` are the arguments that Update and Final both end in.
template <class Update, class Finish, class... Trailing>
Outcome Run(Update update, Finish finish, AlgorithmObject* object, Bytes message, std::size_t step,
            Trailing... trailing)
{
    // Leaves space for output that outgrows its input, and for a final block after an empty
    // message: 16 bytes of input get 96 of room.
    Data output(2 * message.size() + 64);
    Status status = kOk;
    std::uint32_t written = 0;
    for (bool finished = false; status == kOk && !finished;)
    {
        // Ten bytes in steps of 4 go in as 4, 4 and 2. A step of 0 would never shorten a message,
        // so it must be positive unless the message is empty.
        const ByteItem piece = AsItem(message.first(std::min(step, message.size())));
        const auto room = static_cast<std::uint32_t>(output.size() - written);
        std::uint32_t length = 0;
        // Tested before the piece is removed, so Final gets a round of its own after the last
        // Update, and an empty message goes straight to Final.
        finished = message.empty();
        status = finished ? finish(object, &output[written], &length, room, trailing...)
                          : update(object, &output[written], &length, room, piece.data, piece.length, trailing...);
        written += length;
        message = message.subspan(piece.length);
    }
    // Cuts the vector to what was reported as written, which after a failure includes the output
    // of the earlier pieces.
    output.resize(written);
    return {status, output};
}

} // namespace

OwnedAlgorithm NewAlgorithm(InfoAccessor accessor, const void* info)
{
    OwnedAlgorithm object;
    EXPECT_EQ(MakeAlgorithm(object, accessor, info), kOk);
    return object;
}

OwnedKey NewRawKey(Bytes bytes)
{
    const ByteItem item = AsItem(bytes);
    OwnedKey key;
    EXPECT_EQ(MakeKey(key, KeyInfoRaw, &item), kOk);
    return key;
}

OwnedAlgorithm NewGenerator(Bytes seed, const RandomParameters* parameters)
{
    OwnedAlgorithm generator = NewAlgorithm(InfoRandom, parameters);
    EXPECT_EQ(KitRandomInit(generator.get(), RandomMethodList, nullptr), kOk);
    // An empty seed leaves the generator initialised but unseeded.
    if (!seed.empty())
    {
        EXPECT_EQ(KitRandomUpdate(generator.get(), seed.data(), seed.size(), nullptr), kOk);
    }
    return generator;
}

Outcome DigestMessage(AlgorithmObject* object, Bytes message, std::size_t step)
{
    // Digest updates produce no output, so the output, length and room arguments are dropped and
    // the length stays 0.
    const auto update = [](auto* digest, auto*, auto*, auto, auto... rest) { return KitDigestUpdate(digest, rest...); };
    return Run(update, KitDigestFinal, object, message, step, nullptr);
}

Outcome EncryptMessage(AlgorithmObject* object, Bytes message, std::size_t step)
{
    return Run(KitEncryptUpdate, KitEncryptFinal, object, message, step, nullptr, nullptr);
}

Outcome DecryptMessage(AlgorithmObject* object, Bytes message, std::size_t step)
{
    return Run(KitDecryptUpdate, KitDecryptFinal, object, message, step, nullptr, nullptr);
}

Outcome EncodeMessage(AlgorithmObject* object, Bytes message, std::size_t step)
{
    return Run(KitEncodeUpdate, KitEncodeFinal, object, message, step);
}

Outcome DecodeMessage(AlgorithmObject* object, Bytes message, std::size_t step)
{
    return Run(KitDecodeUpdate, KitDecodeFinal, object, message, step);
}

Outcome Generate(AlgorithmObject* generator, std::uint32_t length)
{
    Data output(length);
    const Status status = KitRandomGenerate(generator, output.data(), length, nullptr);
    // Unlike Run, this drops the buffer on failure, since its size says nothing about what was
    // written.
    return {status, status == kOk ? output : Data()};
}

} // namespace Tessara::Crypto::Test
