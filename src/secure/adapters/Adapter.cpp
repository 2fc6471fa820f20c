#include "src/secure/adapters/Adapter.h"

#include "src/secure/adapters/CngAdapters.h"
#include "src/secure/adapters/ToolkitAdapters.h"

#include <new>

namespace SCE {
namespace {

template <class Toolkit, class Cbc, class Gcm>
ResultCode MakeAdapter(const CipherSetup& setup, const Buffer* input, Adapter& adapter)
{
    adapter.reset();
    if (setup.mode == Mode::Toolkit)
    {
        // Every other cipher would take the IV for a parameter record of its own.
        const void* parameter = IsAes(setup.algorithm) ? setup.iv : nullptr;
        adapter.reset(new (std::nothrow) Toolkit(input, setup.key, setup.algorithm, parameter));
    }
    else if (setup.mode != Mode::Cng)
        return kUnknownMode;
    else if (setup.chaining == Chaining::Cbc)
        adapter.reset(new (std::nothrow) Cbc(input, setup.key.View(), setup.iv));
    else if (setup.chaining == Chaining::Gcm)
        adapter.reset(new (std::nothrow) Gcm(input, setup.key.View()));
    return kSuccess;
}

} // namespace

ResultCode MakeEncryptor(const CipherSetup& setup, const Buffer* input, Adapter& adapter)
{
    return MakeAdapter<Encrypt, CNGCBCEncrypt, CNGGCMEncrypt>(setup, input, adapter);
}

ResultCode MakeDecryptor(const CipherSetup& setup, const Buffer* input, Adapter& adapter)
{
    return MakeAdapter<Decrypt, CNGCBCDecrypt, CNGGCMDecrypt>(setup, input, adapter);
}

} // namespace SCE
