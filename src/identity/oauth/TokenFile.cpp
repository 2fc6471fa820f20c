// The protected token file that the managed sign-in layer reads through the bridge. Nothing here is logged: an
// unreadable file and one that does not open both give the empty text.

#include "platform/host/ToolsLib/DataIni.h"
#include "platform/windows/DataProtection.h"
#include "platform/windows/Files.h"
#include "platform/windows/Heaps.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "src/identity/oauth/TokenStoreSettings.h"
#include "tessara/identity.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace {

using File = Owner<FileHandle, CloseHandle, INVALID_HANDLE_VALUE>;
using ProtectedBlock = Owner<void*, LocalFree>;

class DecryptTokens
{
public:
    virtual ~DecryptTokens() = default;

    // False when the file cannot be opened or read; an empty file is read as an empty text.
    bool ReadWholeFile(const char* path, std::string& out)
    {
        const File file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING));
        if (!file)
            return false;
        char chunk[4096];
        DWORD read = 0;
        do
        {
            if (!ReadFile(file.Get(), chunk, sizeof chunk, &read))
                return false;
            out.append(chunk, read);
        } while (read > 0);
        return true;
    }

    // The plain text up to its first zero byte. False, with `out` untouched, when the data does not open with this
    // entropy.
    bool UnprotectTokenData(char* entropyText, const std::string& protectedData, std::string& out)
    {
        std::string entropy = std::string(TokenStore::Settings::kTokenFileEntropy) + (entropyText ? entropyText : "");
        DATA_BLOB in{static_cast<DWORD>(protectedData.size()),
                     reinterpret_cast<BYTE*>(const_cast<char*>(protectedData.data()))};
        DATA_BLOB salt{static_cast<DWORD>(entropy.size()), reinterpret_cast<BYTE*>(entropy.data())};
        DATA_BLOB plain{0, nullptr};
        if (!CryptUnprotectData(&in, nullptr, &salt, nullptr, nullptr, 0, &plain))
            return false;
        const ProtectedBlock block(plain.pbData);
        const char* text = reinterpret_cast<const char*>(plain.pbData);
        out.assign(text, strnlen(text, plain.cbData));
        std::memset(plain.pbData, 0, plain.cbData);
        return true;
    }
};

} // namespace

char* DecryptDatFile(char* entropyText, const char* path)
{
    // Made once and kept until the library is unloaded: it holds nothing.
    static const std::unique_ptr<DecryptTokens> tokens(new (std::nothrow) DecryptTokens());
    if (!tokens)
        return nullptr;
    std::string content;
    std::string plain;
    Guarded(Silently, [&] {
        if (tokens->ReadWholeFile(path, content))
            tokens->UnprotectTokenData(entropyText, content, plain);
    });
    char* copy = LocalCopy(plain);
    std::fill(plain.begin(), plain.end(), '\0');
    return copy;
}

char* GetMorvDataIniPath()
{
    return LocalCopy(GetMorvDataIniFilePath("MorvInfo.dat"));
}
