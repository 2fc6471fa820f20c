#include "src/secure/adapters/CngAdapters.h"

#include "src/secure/wrappers/RandomGenerator.h"

#include <algorithm>
#include <string_view>

namespace SCE {
namespace {

HeapBlock CopyToHeap(Bytes bytes)
{
    HeapBlock block = AllocateOnHeap(bytes.size());
    if (block)
        std::copy(bytes.begin(), bytes.end(), block.get());
    return block;
}

} // namespace

CNGBase::CNGBase(const Direction& direction, Chaining chaining, const Buffer* input, Bytes key)
    : ISCEAESEncryptDecrypt(input), m_direction(direction), m_chaining(chaining)
{
    Conclude(Contained(kCngSetupThrew, [&] { return Initialize(key); }));
}

const wchar_t* CNGBase::ChainingModeName() const
{
    return m_chaining == Chaining::Gcm ? BCRYPT_CHAIN_MODE_GCM : BCRYPT_CHAIN_MODE_CBC;
}

ResultCode CNGBase::Initialize(Bytes key)
{
    m_provider = OpenProvider(AlgorithmName(), 0);
    if (!m_provider)
        return kCngNoProvider;

    const auto objectLength = ReadLength(m_provider, BCRYPT_OBJECT_LENGTH);
    if (!objectLength)
        return kCngNoObjectLength;
    m_keyObject = AllocateOnHeap(*objectLength);
    if (!m_keyObject)
        return kNoErrorRecorded;

    const auto blockLength = ReadLength(m_provider, BCRYPT_BLOCK_LENGTH);
    if (!blockLength)
        return kCngNoBlockLength;
    if (*blockLength > kAesBlockLength)
        return kCngBlockTooLong;
    m_blockLength = *blockLength;

    const std::wstring_view mode = ChainingModeName();
    const auto modeBytes = static_cast<ULONG>(mode.size() * sizeof(wchar_t));
    if (!NT_SUCCESS(BCryptSetProperty(m_provider.get(), BCRYPT_CHAINING_MODE, mode.data(), modeBytes, 0)))
        return kCngChainingRefused;

    BCRYPT_KEY_HANDLE handle = nullptr;
    if (key.size() < KeyLength() || !NT_SUCCESS(BCryptGenerateSymmetricKey(m_provider.get(), &handle, m_keyObject.get(),
                                                                           *objectLength, key.data(), KeyLength(), 0)))
        return kCngKeyRefused;
    m_key.reset(handle);
    return kSuccess;
}

bool CNGBase::Run()
{
    if (!m_ready || !HasInput())
        return false;
    Conclude(Contained(m_direction.threw, [this] { return Produce(); }));
    return m_ready;
}

void CNGBase::Conclude(ResultCode code)
{
    m_ready = code == kSuccess;
    if (m_ready)
        return;
    m_lastError = code;
    m_output = {};
}

ResultCode CNGBase::Transform(Bytes input, BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO* modeInfo, MutableBytes iv,
                              ULONG flags)
{
    ULONG length = 0;
    const auto callInto = [&](const Buffer& output, ResultCode failure) {
        const NTSTATUS status =
            m_direction.transform(m_key.get(), input.data(), static_cast<ULONG>(input.size()), modeInfo, iv.data(),
                                  static_cast<ULONG>(iv.size()), output.Data(), output.Capacity(), &length, flags);
        if (status == STATUS_AUTH_TAG_MISMATCH)
            return kCngTagMismatch;
        return NT_SUCCESS(status) ? kSuccess : failure;
    };

    SCE_TRY(callInto(Buffer(), m_direction.noSize));
    m_output = Buffer(length);
    if (!m_output)
        return kNoErrorRecorded;
    SCE_TRY(callInto(m_output, m_direction.failed));
    m_output.SetLength(length);
    return kSuccess;
}

// The cipher overwrites the IV that it is given, so it gets a copy.
ResultCode CNGBase::RunCbc(const std::uint8_t* iv)
{
    const HeapBlock ivCopy = iv ? CopyToHeap({iv, m_blockLength}) : HeapBlock();
    const HeapBlock inputCopy = CopyToHeap(m_input->View());
    if (!ivCopy || !inputCopy)
        return kNoErrorRecorded;
    return Transform({inputCopy.get(), m_input->Length()}, nullptr, {ivCopy.get(), m_blockLength},
                     BCRYPT_BLOCK_PADDING);
}

ResultCode CNGBase::RunGcm(Bytes input, Bytes nonce, MutableBytes tag)
{
    BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO modeInfo = {
        .nonce = nonce.data(),
        .nonceLength = static_cast<ULONG>(nonce.size()),
        .tag = tag.data(),
        .tagLength = static_cast<ULONG>(tag.size()),
    };
    return Transform(input, &modeInfo, {}, 0);
}

Buffer CNGGCMEncrypt::MakeNonce()
{
    return SystemRandomBytes(kGcmNonceLength);
}

ResultCode CNGGCMEncrypt::Produce()
{
    const Buffer nonce = MakeNonce();
    if (!nonce)
        return kNoErrorRecorded;
    std::uint8_t tag[kGcmTagLength] = {};
    SCE_TRY(RunGcm(m_input->View(), nonce.View(), tag));
    m_output = Buffer::Joined({tag, nonce.View(), m_output.View()});
    return m_output ? kSuccess : kNoErrorRecorded;
}

ResultCode CNGGCMDecrypt::Produce()
{
    const Bytes message = m_input->View();
    if (message.size() <= kGcmTagLength + kGcmNonceLength)
        return kCngMessageTooShort;
    std::uint8_t tag[kGcmTagLength];
    std::copy_n(message.begin(), kGcmTagLength, tag);
    return RunGcm(message.subspan(kGcmTagLength + kGcmNonceLength), message.subspan(kGcmTagLength, kGcmNonceLength),
                  tag);
}

} // namespace SCE
