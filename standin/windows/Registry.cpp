#include "platform/windows/Registry.h"

#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"
#include "standin/control/NoCase.h"
#include "standin/control/Registry.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

namespace {

using namespace standin;

constexpr const char* kKeys = "registry key";

struct RegValue
{
    DWORD type = REG_SZ;
    std::string data; // the bytes, a text's terminator included
};

struct Key
{
    std::map<std::string, std::unique_ptr<Key>, LessNoCase> subKeys;
    NoCaseMap<RegValue> values;
};

} // namespace

struct RegistryKeyHandle
{
    Key* key;
};

namespace {

struct Registry
{
    Key shared;
    Key software64;
    Key software32;
    std::set<HKEY> open;
};

std::vector<std::string> PartsOf(std::string_view path)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size())
    {
        const std::size_t end = std::min(path.find('\\', start), path.size());
        if (end > start)
            parts.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The key at the path from a view's top, made on the way when asked to; null when it is not there.
Key* Walk(Key* top, const std::vector<std::string>& parts, std::size_t first, bool make)
{
    Key* key = top;
    for (std::size_t index = first; key && index < parts.size(); ++index)
    {
        auto found = key->subKeys.find(parts[index]);
        if (found == key->subKeys.end())
            found = make ? key->subKeys.emplace(parts[index], std::make_unique<Key>()).first : found;
        key = found == key->subKeys.end() ? nullptr : found->second.get();
    }
    return key;
}

Key* FromMachine(bool bits64, std::string_view path, bool make)
{
    Registry& registry = The<Registry>();
    const auto parts = PartsOf(path);
    const bool software =
        !parts.empty() && Util::CompareStrings(parts[0].c_str(), "SOFTWARE", Util::CaseInsensitive) == 0;
    if (!software)
        return Walk(&registry.shared, parts, 0, make);
    return Walk(bits64 ? &registry.software64 : &registry.software32, parts, 1, make);
}

std::vector<Key*> KeysOf(RegistryView view, std::string_view path)
{
    std::vector<Key*> keys;
    if (view != RegistryView::Bits32)
        keys.push_back(FromMachine(true, path, true));
    if (view != RegistryView::Bits64)
        keys.push_back(FromMachine(false, path, true));
    // A shared key is one key, whichever view names it.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

void SetValue(RegistryView view, std::string_view key, std::string_view name, RegValue value)
{
    for (Key* target : KeysOf(view, key))
        target->values[std::string(name)] = value;
}

Key* Opened(HKEY key)
{
    return The<Registry>().open.contains(key) ? key->key : nullptr;
}

} // namespace

namespace standin {

void MakeRegistryKey(RegistryView view, std::string_view key)
{
    KeysOf(view, key);
}

void SetRegistryText(RegistryView view, std::string_view key, std::string_view name, std::string_view text)
{
    SetValue(view, key, name, {REG_SZ, std::string(text) + '\0'});
}

void SetRegistryNumber(RegistryView view, std::string_view key, std::string_view name, DWORD number)
{
    std::string bytes(sizeof number, '\0');
    std::memcpy(bytes.data(), &number, sizeof number);
    SetValue(view, key, name, {REG_DWORD, bytes});
}

void DeleteRegistryValue(RegistryView view, std::string_view key, std::string_view name)
{
    for (Key* target : KeysOf(view, key))
        target->values.erase(std::string(name));
}

} // namespace standin

LONG RegOpenKeyExA(HKEY parent, const char* subKey, DWORD, REGSAM access, HKEY* key)
{
    if (!key)
        return ERROR_INVALID_PARAMETER;
    *key = nullptr;
    if (Fails("RegOpenKeyExA", subKey ? subKey : "", access))
        return ERROR_ACCESS_DENIED;
    const std::string_view path = subKey ? subKey : "";
    Key* found = nullptr;
    if (parent == HKEY_LOCAL_MACHINE)
        found = FromMachine((access & KEY_WOW64_64KEY) != 0, path, false);
    else if (Key* const from = Opened(parent))
        found = Walk(from, PartsOf(path), 0, false);
    else
        return ERROR_INVALID_PARAMETER;
    if (!found)
        return ERROR_FILE_NOT_FOUND;
    *key = new RegistryKeyHandle{found};
    The<Registry>().open.insert(*key);
    AccountOf(kKeys).Lend();
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key)
{
    Note("RegCloseKey");
    if (The<Registry>().open.erase(key) == 0)
    {
        Complain("RegCloseKey of a key that is not open");
        return ERROR_INVALID_PARAMETER;
    }
    delete key;
    AccountOf(kKeys).TakeBack();
    return ERROR_SUCCESS;
}

LONG RegQueryInfoKeyA(HKEY key, DWORD* subKeys, DWORD* values, DWORD* longestValueData)
{
    const Key* const found = Opened(key);
    if (!found)
        return ERROR_INVALID_PARAMETER;
    if (Fails("RegQueryInfoKeyA"))
        return ERROR_ACCESS_DENIED;
    std::size_t longest = 0;
    for (const auto& [name, value] : found->values)
        longest = std::max(longest, value.data.size());
    if (subKeys)
        *subKeys = static_cast<DWORD>(found->subKeys.size());
    if (values)
        *values = static_cast<DWORD>(found->values.size());
    if (longestValueData)
        *longestValueData = static_cast<DWORD>(longest);
    return ERROR_SUCCESS;
}

LONG RegQueryValueExA(HKEY key, const char* name, DWORD* type, BYTE* data, DWORD* size)
{
    const Key* const found = Opened(key);
    if (!found)
        return ERROR_INVALID_PARAMETER;
    if (Fails("RegQueryValueExA", name ? name : ""))
        return ERROR_ACCESS_DENIED;
    const RegValue* const value = FindNoCase(found->values, name);
    if (!value)
        return ERROR_FILE_NOT_FOUND;
    if (type)
        *type = value->type;
    if (!size)
        return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
    const DWORD needed = static_cast<DWORD>(value->data.size());
    const DWORD room = *size;
    *size = needed;
    if (!data)
        return ERROR_SUCCESS;
    if (room < needed)
        return ERROR_MORE_DATA;
    std::memcpy(data, value->data.data(), needed);
    return ERROR_SUCCESS;
}

LONG RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* nameLength)
{
    const Key* const found = Opened(key);
    if (!found || !name || !nameLength)
        return ERROR_INVALID_PARAMETER;
    if (Fails("RegEnumKeyExA", index))
        return ERROR_ACCESS_DENIED;
    if (index >= found->subKeys.size())
        return ERROR_NO_MORE_ITEMS;
    const std::string& subKey = std::next(found->subKeys.begin(), index)->first;
    if (subKey.size() + 1 > *nameLength)
        return ERROR_MORE_DATA;
    std::memcpy(name, subKey.c_str(), subKey.size() + 1);
    *nameLength = static_cast<DWORD>(subKey.size());
    return ERROR_SUCCESS;
}
