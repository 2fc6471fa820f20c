/*
 * Copies text into memory that a caller will own or already owns. The allocating forms differ only
 * in their heap: each asks for one byte more than the text and lets Fill copy and terminate it.
 */
#include "src/foundation/ReturnedText.h"

#include "platform/windows/Errors.h"
#include "src/foundation/LoggedCopy.h"
#include "tessara/foundation.h"

namespace {

char* Fill(void* block, std::string_view text)
{
    auto* characters = static_cast<char*>(block);
    // copy() returns the number of characters copied, which is the terminator's index: 3 for
    // "abc". A null block is passed on as null.
    if (characters)
        characters[text.copy(characters, text.size())] = '\0';
    return characters;
}

} // namespace

char* LocalCopy(TextView text)
{
    return Fill(LocalAlloc(LMEM_ZEROINIT, text.size() + 1), text);
}

char* LocalCopy(TextView text, const LocalCopyReport& report)
{
    Log(Util::kLogInformation, report.size, static_cast<UINT>(text.size()));
    char* copy = LocalCopy(text);
    if (copy)
        Log(report.allocatedKind, report.allocated, static_cast<UINT>(LocalSize(copy)));
    else
        LogError(report.failed, GetLastError());
    return copy;
}

char* TaskCopy(TextView text)
{
    return Fill(CoTaskMemAlloc(text.size() + 1), text);
}

char* FreeStoreCopy(TextView text)
{
    return Fill(new char[text.size() + 1], text);
}

bool CopyToBuffer(TextView text, char* buffer, std::size_t size)
{
    // The strict comparison leaves room for the terminator: five characters need a size of 6.
    return text.size() < size && Fill(buffer, text);
}

void TruncateToBuffer(TextView text, char* buffer, std::size_t size)
{
    // A size of 4 cuts "abcdef" to "abc". The check above keeps size - 1 from wrapping at zero.
    if (size > 0)
        Fill(buffer, text.substr(0, size - 1));
}

TESSARA_EXPORT void DeleteString(void* text)
{
    // The cast back to char* makes this match the new char[] in FreeStoreCopy.
    delete[] static_cast<char*>(text);
}
