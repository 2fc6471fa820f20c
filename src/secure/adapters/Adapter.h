#pragma once

#include "src/secure/ResultCode.h"
#include "src/secure/wrappers/Key.h"

#include <memory>

namespace SCE {

constexpr std::uint32_t kAesBlockLength = 16;
constexpr std::uint32_t kAes256KeyLength = 32;

// One direction of one cipher, which turns a whole buffer into another. Constructing it prepares everything. The input,
// the key and the IV are borrowed, and must outlive it.
class ISCEAESEncryptDecrypt
{
public:
    virtual ~ISCEAESEncryptDecrypt() = default;

    // True when the output was produced.
    virtual bool Run() = 0;
    // kNoErrorRecorded when the adapter knows no more than that it failed.
    virtual ResultCode LastError() const = 0;

    void SetInput(const Buffer* input) { m_input = input; }
    // Both run and hand the output over.
    Buffer ProcessCurrent() { return Run() ? std::move(m_output) : Buffer(); }
    Buffer ProcessInput(const Buffer* input)
    {
        SetInput(input);
        return ProcessCurrent();
    }

    std::uint32_t OutputLength() const { return m_output.Length(); }

protected:
    explicit ISCEAESEncryptDecrypt(const Buffer* input) : m_input(input) {}

    bool HasInput() const { return m_input && *m_input; }

    const Buffer* m_input;
    Buffer m_output;
};

enum class Mode : std::uint32_t
{
    Toolkit = 1,
    Cng = 2,
};

enum class Chaining : std::uint32_t
{
    None = 0,
    Cbc = 1,
    Gcm = 2,
};

struct CipherSetup
{
    const Key& key;
    Crypto::InfoAccessor algorithm = nullptr; // in the toolkit
    const std::uint8_t* iv = nullptr;         // 16 bytes, for AES in CBC
    Mode mode = Mode::Toolkit;
    Chaining chaining = Chaining::None; // through CNG
};

using Adapter = std::unique_ptr<ISCEAESEncryptDecrypt>;

// Only an unknown mode has a code of its own: without memory or a chaining, `adapter` is just left empty.
ResultCode MakeEncryptor(const CipherSetup& setup, const Buffer* input, Adapter& adapter);
ResultCode MakeDecryptor(const CipherSetup& setup, const Buffer* input, Adapter& adapter);

} // namespace SCE
