#pragma once

// The forms in which an export hands text to its caller, who then owns it. Each export keeps to one form.
// A BSTR is returned with ToBstr(text).Detach().

#include "platform/windows/Heaps.h"
#include "src/foundation/Text.h"

// Freed with LocalFree. Null when memory runs out.
char* LocalCopy(TextView text);

// Freed with CoTaskMemFree. Null when memory runs out.
char* TaskCopy(TextView text);

// Freed with the export DeleteString.
char* FreeStoreCopy(TextView text);

// Copies the text with its terminator. False, with the buffer untouched, when it is null or too small.
bool CopyToBuffer(TextView text, char* buffer, std::size_t size);

// Copies as much as fits and terminates it. A null or zero-sized buffer is left alone.
void TruncateToBuffer(TextView text, char* buffer, std::size_t size);

// For the bridge's own calls of such exports, and of host functions that return text in the same ways.
using LocalText = Owner<char*, LocalFree>;
using TaskText = Owner<char*, CoTaskMemFree>;
inline void DeleteArrayText(char* text)
{
    delete[] text;
}
using FreeStoreText = Owner<char*, DeleteArrayText>;
