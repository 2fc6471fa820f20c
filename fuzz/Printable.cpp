// The printable decoder. The first byte says how the text is cut into Updates, which must make no difference; and
// what was decoded must survive being encoded and decoded again.

#include "fuzz/Require.h"
#include "src/secure/crypto/core/Bytes.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using namespace Tessara::Crypto;
using Data = std::vector<std::uint8_t>;

// The room is only what a sound input can need, so that the sanitizer sees any write beyond it.
std::optional<Data> Run(decltype(&KitDecodeInit) init, decltype(&KitDecodeUpdate) update,
                        decltype(&KitDecodeFinal) finish, Bytes input, std::size_t step, std::uint32_t room)
{
    OwnedAlgorithm codec;
    Require(MakeAlgorithm(codec, InfoPrintable) == kOk && init(codec.get()) == kOk);
    Data output(room);
    std::uint32_t written = 0;
    std::uint32_t length = 0;
    for (; !input.empty(); written += length)
    {
        const ByteItem piece = AsItem(input.first(std::min(step, input.size())));
        if (update(codec.get(), output.data() + written, &length, room - written, piece.data, piece.length) != kOk)
            return std::nullopt;
        input = input.subspan(piece.length);
    }
    if (finish(codec.get(), output.data() + written, &length, room - written) != kOk)
        return std::nullopt;
    output.resize(written + length);
    return output;
}

std::optional<Data> Decode(Bytes text, std::size_t step)
{
    return Run(KitDecodeInit, KitDecodeUpdate, KitDecodeFinal, text, step, text.size() / 4 * 3);
}

std::optional<Data> Encode(Bytes bytes, std::size_t step)
{
    return Run(KitEncodeInit, KitEncodeUpdate, KitEncodeFinal, bytes, step, (bytes.size() + 2) / 3 * 4);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t step = data[0] + 1;
    const Bytes text(data + 1, size - 1);
    const auto decoded = Decode(text, size);
    Require(Decode(text, step) == decoded);
    Require(!decoded || Decode(Encode(*decoded, step).value(), size) == decoded);
    return 0;
}
