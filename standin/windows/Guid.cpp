#include "platform/windows/Guid.h"

#include "platform/windows/CodePage.h"
#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

constexpr const char* kAccount = "RPC string";

std::string TextOf(const GUID& id)
{
    char text[37];
    const std::uint8_t* tail = id.Data4;
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", id.Data1, id.Data2, id.Data3,
                  tail[0], tail[1], tail[2], tail[3], tail[4], tail[5], tail[6], tail[7]);
    return text;
}

} // namespace

LONG UuidCreate(UUID* id)
{
    if (RAND_bytes(reinterpret_cast<unsigned char*>(id), sizeof *id) != 1)
        return E_FAIL;
    // Version 4, standard variant.
    id->Data3 = (id->Data3 & 0x0FFF) | 0x4000;
    id->Data4[0] = (id->Data4[0] & 0x3F) | 0x80;
    return 0;
}

HRESULT CoCreateGuid(GUID* id)
{
    if (standin::Fails("CoCreateGuid"))
        return E_FAIL;
    return UuidCreate(id) == 0 ? S_OK : E_FAIL;
}

LONG UuidToStringA(const UUID* id, char** text)
{
    const std::string plain = TextOf(*id);
    *text = std::strcpy(new char[plain.size() + 1], plain.c_str());
    standin::AccountOf(kAccount).Lend();
    return 0;
}

LONG RpcStringFreeA(char** text)
{
    if (*text)
        standin::AccountOf(kAccount).TakeBack();
    delete[] std::exchange(*text, nullptr);
    return 0;
}

int StringFromGUID2(const GUID& id, wchar_t* out, int capacity)
{
    std::string braced = "{" + TextOf(id) + "}";
    std::ranges::transform(braced, braced.begin(), [](char digit) { return static_cast<char>(std::toupper(digit)); });
    return capacity > 0 ? MultiByteToWideChar(CP_ACP, 0, braced.c_str(), -1, out, capacity) : 0;
}
