#pragma once

#include "src/secure/crypto/core/Objects.h"

namespace Tessara::Crypto {

// Hands every call to the method that the list offers for `type`.
class PlainCipherHandler : public CipherHandler
{
public:
    PlainCipherHandler(const AlgorithmInfoType& type, const void* info, HoldMode holdMode = HoldMode::Nothing)
        : m_area(type, info), m_holdMode(holdMode)
    {
    }

    Status BlockSize(std::uint32_t& size) const override;
    Status Init(Direction direction, KeyObject* key, MethodList methods, const CancelHook* cancel) override;
    Status EncryptUpdate(const CipherCall& call, Bytes in) override { return Transform(call.out, in, call.cancel); }
    Status DecryptUpdate(const CipherCall& call, Bytes in) override { return Transform(call.out, in, call.cancel); }
    Status EncryptFinal(const CipherCall& call) override { return Finish(call.out); }
    Status DecryptFinal(const CipherCall& call) override { return Finish(call.out); }

protected:
    CipherMethod& Cipher() const { return m_area.As<CipherMethod>(); }
    Status Transform(const Output& out, Bytes in, const CancelHook* cancel);
    Status Finish(const Output& out = {});

    MethodArea m_area;

private:
    HoldMode m_holdMode;
};

// Fills the last block with bytes that each give their own number, and takes them off again. When those bytes
// disagree with one another, DecryptFinal delivers the data all the same, with kBadData.
class PaddingHandler final : public PlainCipherHandler
{
public:
    using PlainCipherHandler::PlainCipherHandler;

    Status Init(Direction direction, KeyObject* key, MethodList methods, const CancelHook* cancel) override;
    Status EncryptUpdate(const CipherCall& call, Bytes in) override;
    Status EncryptFinal(const CipherCall& call) override;
    Status DecryptFinal(const CipherCall& call) override;

private:
    std::uint32_t m_count = 0; // the message's length, modulo the block size
};

// The makeHandler of a type that has methods of its own, and of one that adds padding to another's.
std::unique_ptr<AlgorithmHandler> MakePlainCipherHandler(const AlgorithmInfoType& type, AlgorithmObject& object);

template <const AlgorithmInfoType& unpadded, HoldMode holdMode>
std::unique_ptr<AlgorithmHandler> MakePaddingHandler(const AlgorithmInfoType& type, AlgorithmObject& object)
{
    return std::make_unique<PaddingHandler>(unpadded, *object.holder.Find(type), holdMode);
}

// How a public-key block is padded. `parameters` is the value given to the handler.
struct BlockPadding
{
    // The message is the first `length` bytes of the block; afterwards the whole block is filled.
    Status (*pad)(MutableBytes block, std::uint32_t length, const void* parameters, const CipherCall& call);
    // The first `length` bytes of the block are what was decrypted; `message` is pointed into them.
    Status (*unpad)(MutableBytes block, std::uint32_t length, const void* parameters, Bytes& message);
};

// Collects one message, and pads and transforms it as a single block in Final.
class BlockBufferedHandler final : public PlainCipherHandler
{
public:
    BlockBufferedHandler(const AlgorithmInfoType& rawType, const BlockPadding& padding, const void* parameters)
        : PlainCipherHandler(rawType, nullptr), m_defaultPadding(padding), m_parameters(parameters)
    {
    }

    Status Init(Direction direction, KeyObject* key, MethodList methods, const CancelHook* cancel) override;
    Status EncryptUpdate(const CipherCall& call, Bytes in) override { return Collect(call.out, in); }
    Status DecryptUpdate(const CipherCall& call, Bytes in) override { return Collect(call.out, in); }
    Status EncryptFinal(const CipherCall& call) override;
    Status DecryptFinal(const CipherCall& call) override;

private:
    Status Collect(const Output& out, Bytes in);

    const BlockPadding m_defaultPadding;
    BlockPadding m_padding{};
    const void* m_parameters;
    SecureBuffer m_block;
    std::uint32_t m_used = 0;
    std::uint32_t m_capacity = 0;
};

} // namespace Tessara::Crypto
