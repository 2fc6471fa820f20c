/*
 * Chains the blocks of a cipher in place in the output buffer, for input that arrives in pieces.
 * Update joins the bytes left from earlier calls to the new ones and works out how many whole
 * blocks may go out; Gather lays them out and Transform runs them through the cipher. The rest
 * waits in m_pending for the next Update or for Final, which flushes it and restores the chain
 * from m_iv. Update refuses to work until Init has given a key and a known hold mode.
 */
#pragma once

#include "src/secure/crypto/core/Methods.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Tessara::Crypto {

// Cipher block chaining in one direction. `BlockCipher` gives:
//   Block, an array of 32-bit words, and kOrder, the order of their bytes;
//   Iv(info), SetKey(setup, direction) and IsKeyed();
//   Encrypt(block) and Decrypt(block).
// A refused Update consumes nothing, and Final goes back to the IV whatever it answers.
template <class BlockCipher, Direction direction>
class Cbc final : public CipherMethod
{
public:
    MethodStatus Init(const MethodSetup& setup) override
    {
        m_iv = m_chain = Load(BlockCipher::Iv(setup.info));
        // Only decryption holds bytes back, because a handler that strips padding must get the
        // last block in Final.
        m_hold = direction == Direction::Encrypt ? 0 : HeldBytes(setup.holdMode);
        return m_cipher.SetKey(setup, direction);
    }

    MethodStatus Update(const Output& out, Bytes in, const CancelHook*) override
    {
        out.SetEmpty();
        if (!m_hold || !m_cipher.IsKeyed())
            return MethodStatus::NotKeyed;
        const std::size_t available = m_pendingCount + in.size();
        // The rounding leaves the held bytes and any partial block pending. With 8-byte blocks and
        // one held byte, 16 available bytes give (16 - 1) / 8 * 8 = 8, so the last whole block
        // waits; 17 give 16.
        const std::size_t length = (available - std::min(available, *m_hold)) / kBlockSize * kBlockSize;
        if (!out.Claim(length))
            return MethodStatus::OutputTooSmall;
        Gather({out.data, length}, in);
        Transform({out.data, length});
        return MethodStatus::Ok;
    }

    MethodStatus Final(const Output& out) override
    {
        out.SetEmpty();
        const MethodStatus status = m_pendingCount == 0 ? MethodStatus::Ok : Flush(out);
        m_chain = m_iv;
        m_pendingCount = 0;
        return status;
    }

    std::uint32_t BlockSize() const override { return kBlockSize; }

private:
    using Block = typename BlockCipher::Block;
    static constexpr std::size_t kBlockSize = sizeof(Block);
    static constexpr std::size_t kWords = std::tuple_size_v<Block>;
    using Pending = std::array<std::uint8_t, 2 * kBlockSize>;

    // One held byte is enough to keep a whole final block back, since Update sends out whole
    // blocks only; a block and a byte keep two. With 8-byte blocks at most 9 + 7 = 16 bytes stay
    // pending, which is just what Pending holds.
    static std::optional<std::size_t> HeldBytes(HoldMode mode)
    {
        switch (mode)
        {
        case HoldMode::Nothing:
            return 0;
        case HoldMode::LastBlock:
        case HoldMode::LastWideBlock:
            return 1;
        case HoldMode::LastTwoBlocks:
            return kBlockSize + 1;
        }
        return std::nullopt;
    }

    static Block Load(const std::uint8_t* bytes)
    {
        Block block;
#pragma GCC unroll 4
        for (std::size_t i = 0; i < kWords; ++i)
            block[i] = LoadWord<BlockCipher::kOrder>(bytes + 4 * i);
        return block;
    }

    static void Store(std::uint8_t* bytes, const Block& block)
    {
#pragma GCC unroll 4
        for (std::size_t i = 0; i < kWords; ++i)
            StoreWord<BlockCipher::kOrder>(bytes + 4 * i, block[i]);
    }

    static Block Xor(Block a, const Block& b)
    {
#pragma GCC unroll 4
        for (std::size_t i = 0; i < kWords; ++i)
            a[i] ^= b[i];
        return a;
    }

    // Fills `out` from the pending bytes and then from `in`, which it may overlap; what is left over stays pending.
    void Gather(MutableBytes out, Bytes in)
    {
        const std::size_t fromPending = std::min(m_pendingCount, out.size());
        const std::size_t stillPending = m_pendingCount - fromPending;
        const Bytes tail = in.subspan(out.size() - fromPending);
        // Saved before anything is written to `out`, because that write may run over the tail of
        // `in`.
        Wiped<Pending> rest;
        KitMemCopy(rest.data(), m_pending.data() + fromPending, stillPending);
        KitMemCopy(rest.data() + stillPending, tail.data(), tail.size());

        // The move comes before the pending bytes go to the front, since `in` may start at the
        // front of `out`.
        KitMemMove(out.data() + fromPending, in.data(), in.size() - tail.size());
        KitMemCopy(out.data(), m_pending.data(), fromPending);
        m_pending = rest;
        m_pendingCount = stillPending + tail.size();
    }

    void Transform(MutableBytes blocks)
    {
        Block chain = m_chain;
        for (; !blocks.empty(); blocks = blocks.subspan(kBlockSize))
        {
            const Block input = Load(blocks.data());
            if constexpr (direction == Direction::Encrypt)
            {
                chain = m_cipher.Encrypt(Xor(input, chain));
                Store(blocks.data(), chain);
            }
            else
            {
                Store(blocks.data(), Xor(m_cipher.Decrypt(input), chain));
                // `input` was loaded before Store wrote over it; the next block is chained to that
                // ciphertext.
                chain = input;
            }
        }
        m_chain = chain;
    }

    // Encryption holds nothing back, so it gets here only with a partial block and ends in
    // BadLength. Decryption may have one or two whole blocks to deliver.
    MethodStatus Flush(const Output& out)
    {
        if (direction == Direction::Decrypt && m_pendingCount > out.capacity)
            return MethodStatus::OutputTooSmall;
        if (m_pendingCount % kBlockSize != 0)
            return MethodStatus::BadLength;
        out.Claim(m_pendingCount);
        KitMemCopy(out.data, m_pending.data(), m_pendingCount);
        Transform({out.data, m_pendingCount});
        return MethodStatus::Ok;
    }

    BlockCipher m_cipher;
    Block m_chain{};
    Block m_iv{};
    Pending m_pending{};
    std::size_t m_pendingCount = 0;
    std::optional<std::size_t> m_hold; // empty for an unknown mode
};

} // namespace Tessara::Crypto
