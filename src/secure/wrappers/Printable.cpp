#include "src/secure/wrappers/Printable.h"

#include <algorithm>

namespace SCE {
namespace {

using namespace Crypto;

template <auto Init, auto Update, auto Final>
Buffer Convert(const Buffer& input)
{
    OwnedAlgorithm algorithm;
    if (input.Length() == 0 || MakeAlgorithm(algorithm, InfoPrintable) != kOk || Init(algorithm.get()) != kOk)
        return {};

    Buffer output(std::max<std::size_t>(2 * input.View().size(), EncodedLength(1)));
    std::uint32_t head = 0;
    std::uint32_t tail = 0;
    if (!output ||
        Update(algorithm.get(), output.Data(), &head, output.Capacity(), input.Data(), input.Length()) != kOk ||
        Final(algorithm.get(), output.Data() + head, &tail, output.Capacity() - head) != kOk)
        return {};
    output.SetLength(head + tail);
    return output;
}

} // namespace

Encode::Encode(const Buffer& input) : m_output(Convert<KitEncodeInit, KitEncodeUpdate, KitEncodeFinal>(input)) {}

Buffer Decode::Run(const Buffer& input)
{
    return Convert<KitDecodeInit, KitDecodeUpdate, KitDecodeFinal>(input);
}

} // namespace SCE
