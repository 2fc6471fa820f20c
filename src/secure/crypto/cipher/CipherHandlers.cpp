/*
 * Turns update and final calls into calls on the cipher method that Init found, with three ways to
 * treat the message. The plain handler passes data straight through; the padding handler adds a
 * tail on encryption and checks and removes it on decryption; the block handler collects a whole
 * message and runs it as one block. They all go through Transform and Finish, which map the
 * method's answers to statuses. Init must come first, since it looks up the method and clears the
 * counts.
 */
#include "src/secure/crypto/cipher/CipherHandlers.h"

#include "src/secure/crypto/core/ConstantTime.h"

#include <array>

namespace Tessara::Crypto {
namespace {

constexpr std::uint32_t kLargestPaddedBlock = 16;
// The least that padding takes of a public-key block.
constexpr std::uint32_t kBlockOverhead = 11;

Status Deliver(const Output& out, Bytes message)
{
    if (!out.Claim(message.size()))
        return kOutputTooSmall;
    KitMemCopy(out.data, message.data(), message.size());
    return kOk;
}

// Reads the whole block, whatever the count is.
ConstantTime::Mask EndsInPadding(Bytes block, std::uint32_t count)
{
    std::uint32_t difference = 0;
    // The mask drops the positions from `count` on, so a block ending in 03 03 03 passes with
    // count 3, whatever comes before.
    for (std::uint32_t fromEnd = 0; fromEnd < block.size(); ++fromEnd)
        difference |= ConstantTime::IsLess(fromEnd, count) & (block[block.size() - 1 - fromEnd] ^ count);
    return ConstantTime::IsZero(difference);
}

} // namespace

std::unique_ptr<AlgorithmHandler> MakePlainCipherHandler(const AlgorithmInfoType& type, AlgorithmObject& object)
{
    return std::make_unique<PlainCipherHandler>(type, *object.holder.Find(type));
}

Status PlainCipherHandler::BlockSize(std::uint32_t& size) const
{
    if (!m_area.IsReady())
        return kNotInitialised;
    size = Cipher().BlockSize();
    return kOk;
}

Status PlainCipherHandler::Init(Direction direction, KeyObject* key, MethodList methods, const CancelHook* cancel)
{
    return m_area.KitFindMethod(direction, key, methods, {.holdMode = m_holdMode, .cancel = cancel});
}

Status PlainCipherHandler::Transform(const Output& out, Bytes in, const CancelHook* cancel)
{
    if (!in.data() && !in.empty())
        return kNullArgument;
    return KitMapMethodStatus(Cipher().Update(out, in, cancel));
}

Status PlainCipherHandler::Finish(const Output& out)
{
    return KitMapMethodStatus(Cipher().Final(out));
}

Status PaddingHandler::Init(Direction direction, KeyObject* key, MethodList methods, const CancelHook* cancel)
{
    m_count = 0;
    return PlainCipherHandler::Init(direction, key, methods, cancel);
}

Status PaddingHandler::EncryptUpdate(const CipherCall& call, Bytes in)
{
    const Status status = Transform(call.out, in, call.cancel);
    if (status == kOk)
        m_count = (m_count + in.size()) % Cipher().BlockSize();
    return status;
}

Status PaddingHandler::EncryptFinal(const CipherCall& call)
{
    // This is 1 to a whole block, never 0. With 8-byte blocks, 13 bytes leave m_count at 5 and get
    // three bytes of 3, while 16 bytes get eight of 8, so decryption can rely on a count being
    // there.
    const std::uint32_t count = Cipher().BlockSize() - m_count;
    std::array<std::uint8_t, kLargestPaddedBlock> padding;
    padding.fill(static_cast<std::uint8_t>(count));
    if (const Status status = Transform(call.out, {padding.data(), count}, call.cancel))
        return status;
    // Kept until the padding is accepted, so that a Final refused for lack of room can be
    // repeated.
    m_count = 0;
    return Finish();
}

Status PaddingHandler::DecryptFinal(const CipherCall& call)
{
    using namespace ConstantTime;

    const std::uint32_t blockSize = Cipher().BlockSize();
    Wiped<std::array<std::uint8_t, 2 * kLargestPaddedBlock>> held;
    std::uint32_t length = 0;
    if (const Status status = Finish({held.data(), &length, 2 * blockSize}))
        return status;
    // If no ciphertext came at all, length is 0 and is refused here, before plain.back() needs a
    // byte.
    if (length != blockSize && length != 2 * blockSize)
        return kBadLength;

    const Bytes plain(held.data(), length);
    const std::uint32_t count = plain.back();
    // A count of 0 wraps to the largest value here and so fails the test, as do counts above the
    // block size.
    const Mask possible = IsLess(count - 1, blockSize);
    const Mask sound = possible & EndsInPadding(plain.last(blockSize), count);
    // An impossible count leaves nothing to deliver.
    if (const Status status = Deliver(call.out, plain.first(Select(possible, length - count, 0))))
        return status;
    return Select(sound, kOk, kBadData);
}

Status BlockBufferedHandler::Init(Direction direction, KeyObject* key, MethodList methods, const CancelHook* cancel)
{
    m_padding = m_defaultPadding;
    if (const Status status = m_area.KitFindMethod(direction, key, methods, {.padding = &m_padding, .cancel = cancel}))
        return status;
    const std::uint32_t blockSize = Cipher().BlockSize();
    // A smaller block would make the subtraction below wrap, or leave no room for a message.
    if (blockSize <= kBlockOverhead)
        return kNotSupported;
    // A 128-byte block takes up to 117 bytes to encrypt, and 128 to decrypt.
    m_capacity = direction == Direction::Encrypt ? blockSize - kBlockOverhead : blockSize;
    m_used = 0;
    return m_block.Reset(blockSize) ? kOk : kNoMemory;
}

Status BlockBufferedHandler::Collect(const Output& out, Bytes in)
{
    out.SetEmpty();
    if (in.size() > m_capacity - m_used)
        return kBadLength;
    if (!in.data() && !in.empty())
        return kNullArgument;
    KitMemCopy(m_block.data() + m_used, in.data(), in.size());
    m_used += static_cast<std::uint32_t>(in.size());
    return kOk;
}

Status BlockBufferedHandler::EncryptFinal(const CipherCall& call)
{
    // A copy is padded, so that a Final that is repeated after a failure still finds the message.
    SecureBuffer padded;
    if (!padded.Assign(m_block))
        return kNoMemory;
    if (const Status status = m_padding.pad(padded, m_used, m_parameters, call))
        return status;
    if (const Status status = Transform(call.out, padded, call.cancel))
        return status;
    m_used = 0;
    return Finish();
}

Status BlockBufferedHandler::DecryptFinal(const CipherCall& call)
{
    const auto blockSize = static_cast<std::uint32_t>(m_block.size());
    // m_used is cleared at once because the decrypted bytes go over the collected ones in m_block,
    // so this call cannot be repeated on the same input.
    const Bytes collected(m_block.data(), std::exchange(m_used, 0));
    std::uint32_t length = 0;
    if (const Status status = Transform({m_block.data(), &length, blockSize}, collected, call.cancel))
        return status;
    if (const Status status = Finish())
        return status;

    Bytes message;
    if (const Status status = m_padding.unpad(m_block, length, m_parameters, message))
        return status;
    // `message` points into m_block, so it has to be copied out. For a 128-byte block, a message
    // over 117 bytes is refused as bad data.
    return message.size() <= blockSize - kBlockOverhead ? Deliver(call.out, message) : kBadData;
}

} // namespace Tessara::Crypto
