/*
 * Digests a message of any length in blocks. Update hands whole blocks to the compression function
 * and holds the remainder in m_block; Finish pads, writes out the state and restarts, so one
 * object can take message after message. m_length is both the byte count for the padding and,
 * modulo 64, the number of bytes waiting in m_block.
 */
#pragma once

#include "src/secure/crypto/core/Methods.h"

#include <algorithm>
#include <array>

namespace Tessara::Crypto {

constexpr std::size_t kDigestBlockSize = 64;

// What MD5, SHA-1 and SHA-256 share: 64-byte blocks, the padding and the bit count, in the algorithm's byte order.
// Ready for use as constructed, and wiped when destroyed.
template <class Algorithm>
class BlockDigest : public DigestMethod
{
public:
    using State = typename Algorithm::State;
    // Takes whole blocks, at any alignment.
    using Compress = void (*)(State& state, Bytes blocks);

    static constexpr std::uint32_t kLength = sizeof(State);
    using Value = std::array<std::uint8_t, kLength>;

    explicit BlockDigest(Compress compress = Algorithm::Compressor()) : m_compress(compress) {}

    MethodStatus Init(const MethodSetup&) override
    {
        Restart();
        return MethodStatus::Ok;
    }

    void Update(Bytes data) override
    {
        const std::size_t buffered = m_length % kDigestBlockSize;
        m_length += data.size();
        if (buffered != 0)
        {
            // With 60 bytes waiting and 10 new ones, 4 complete the block and 6 are left for the
            // code below.
            const std::size_t taken = std::min(data.size(), kDigestBlockSize - buffered);
            KitMemCopy(m_block.data() + buffered, data.data(), taken);
            data = data.subspan(taken);
            if (buffered + taken == kDigestBlockSize)
                m_compress(m_state, m_block);
        }
        const std::size_t tail = data.size() % kDigestBlockSize;
        // Whole blocks are compressed where they lie in the caller's memory, without a copy.
        if (data.size() > tail)
            m_compress(m_state, data.first(data.size() - tail));
        // If the waiting block was not filled above, data is empty by now, so this copies nothing
        // over the waiting bytes.
        KitMemCopy(m_block.data(), data.last(tail).data(), tail);
    }

    MethodStatus Final(const Output& out) override
    {
        if (out.capacity >= kLength || Algorithm::kReportsLengthNeeded)
            out.Claim(kLength);
        // Refused before Finish, so the message is intact and Final can be called again with more
        // room.
        if (out.capacity < kLength)
            return MethodStatus::OutputTooSmall;
        Finish(std::span<std::uint8_t, kLength>(out.data, kLength));
        return MethodStatus::Ok;
    }

    std::uint32_t OutputLength() const override { return kLength; }

    // Final for a caller who has the room.
    void Finish(std::span<std::uint8_t, kLength> out)
    {
        Pad();
        Store(m_state, out);
        Restart();
    }

    static void Store(const State& state, std::span<std::uint8_t, kLength> out)
    {
        for (std::size_t i = 0; i < state.size(); ++i)
            StoreWord<Algorithm::kOrder>(&out[4 * i], state[i]);
    }

private:
    void Pad()
    {
        static constexpr std::array<std::uint8_t, kDigestBlockSize> kPadding{0x80};
        // Taken before the padding, because Update adds the padding to m_length as well.
        std::uint64_t bits = m_length * 8;
        if (Algorithm::kOrder != std::endian::native)
            bits = __builtin_bswap64(bits);
        // Leaves exactly 8 bytes of the last block for the count. After 3 bytes the padding is 53,
        // and 3 + 53 + 8 = 64; after 56 it is 64, and 56 + 64 + 8 = 128.
        Update(Bytes(kPadding).first(kDigestBlockSize - (m_length + sizeof bits) % kDigestBlockSize));
        Update({reinterpret_cast<const std::uint8_t*>(&bits), sizeof bits});
    }

    void Restart()
    {
        static_cast<State&>(m_state) = Algorithm::kInitial;
        m_block.fill(0);
        m_length = 0;
    }

    Compress m_compress;
    Wiped<State> m_state{Algorithm::kInitial};
    Wiped<std::array<std::uint8_t, kDigestBlockSize>> m_block;
    std::uint64_t m_length = 0;
};

} // namespace Tessara::Crypto
