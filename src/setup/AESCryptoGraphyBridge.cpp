// The host's way to the managed AES component. The bridge only carries text across: it keeps, logs and looks at no
// key and no data.

#include "platform/interop/AESCryptoGraphy.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "tessara/setup.h"

namespace {

// The result is replaced only once the component has answered.
template <class Call>
void CarryAcross(Util::TString& result, const char* failure, Call&& call)
{
    Guarded(Complaint(failure), [&] {
        const Util::TString reply(call());
        result = reply;
    });
}

} // namespace

bool InitialiseAESCryptoGraphy()
{
    return Guarded(false,
                   Complaint("AESCryptoGraphyBridge:: caught exception while initialising AES CryptoGraphy class."),
                   [] { return AESCryptoGraphyInterop::InitialiseAESCryptoGraphy(); });
}

void GetAESEncryptedData(const Util::TString& data, Util::TString& encrypted)
{
    CarryAcross(encrypted, "AESCryptoGraphyBridge:: caught exception while getting Encrypted Data values.", [&] {
        const Bstr input = ToBstrOrNull(data.c_str());
        return AESCryptoGraphyInterop::GetAESEncryptedData(input.Get());
    });
}

void GetEncodedValueofEncryptedAESKeys(const Util::TString& keys, Util::TString& encoded)
{
    CarryAcross(encoded, "AESCryptoGraphyBridge:: caught exception while getting Encoded value of Encrypted AES keys.",
                [&] {
                    const Bstr input = ToBstrOrNull(keys.c_str());
                    return AESCryptoGraphyInterop::GetEncodedValueofEncryptedAESKeys(input.Get());
                });
}

void GetCommaSeperatedSecretKeys(Util::TString& keys)
{
    CarryAcross(keys, "AESCryptoGraphyBridge:: caught exception while getting comma seperated keys.",
                [] { return AESCryptoGraphyInterop::GetCommaSeperatedSecretKeys(); });
}
