#include "platform/interop/AESCryptoGraphy.h"

#include "platform/windows/Bstr.h"
#include "standin/control/AESComponent.h"
#include "standin/control/Calls.h"

using namespace standin;

namespace {

std::wstring Received(BSTR text)
{
    return text ? std::wstring(text, SysStringLen(text)) : L"<null>";
}

// A reply that shows what it was made from, so that a test can see the text arrive whole.
const wchar_t* Answer(const wchar_t* form, BSTR input)
{
    AESComponent& component = The<AESComponent>();
    component.received.push_back(Received(input));
    component.lastReply = form + component.received.back();
    return component.lastReply.c_str();
}

} // namespace

bool AESCryptoGraphyInterop::InitialiseAESCryptoGraphy()
{
    return Record("AESCryptoGraphyInterop::InitialiseAESCryptoGraphy").Or(true);
}

const wchar_t* AESCryptoGraphyInterop::GetAESEncryptedData(BSTR data)
{
    Record("AESCryptoGraphyInterop::GetAESEncryptedData");
    return Answer(L"encrypted:", data);
}

const wchar_t* AESCryptoGraphyInterop::GetEncodedValueofEncryptedAESKeys(BSTR keys)
{
    Record("AESCryptoGraphyInterop::GetEncodedValueofEncryptedAESKeys");
    return Answer(L"encoded:", keys);
}

const wchar_t* AESCryptoGraphyInterop::GetCommaSeperatedSecretKeys()
{
    Record("AESCryptoGraphyInterop::GetCommaSeperatedSecretKeys");
    AESComponent& component = The<AESComponent>();
    component.lastReply = component.secretKeys;
    return component.lastReply.c_str();
}
