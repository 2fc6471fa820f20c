#pragma once

// Files and folders. Names are compared without regard to case. After a failure GetLastError gives the reason.

#include "platform/windows/Errors.h"

inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
inline constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x02;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

DWORD GetFileAttributesA(const char* path);
BOOL SetFileAttributesA(const char* path, DWORD attributes);
// Refuses a folder and a read-only file.
BOOL DeleteFileA(const char* path);
// Refuses a folder that is not empty.
BOOL RemoveDirectoryA(const char* path);

// An open file or search. It is a number, so that its invalid value can be a template argument.
enum FileHandle : std::intptr_t
{
    INVALID_HANDLE_VALUE = -1,
};

struct WIN32_FIND_DATAA
{
    DWORD dwFileAttributes;
    char cFileName[MAX_PATH];
};

// The last part of the pattern may hold '*' and '?'. "*.*" finds everything, "." and ".." included.
FileHandle FindFirstFileA(const char* pattern, WIN32_FIND_DATAA* found);
BOOL FindNextFileA(FileHandle search, WIN32_FIND_DATAA* found);
BOOL FindClose(FileHandle search);

inline constexpr DWORD GENERIC_READ = 0x80000000;
inline constexpr DWORD GENERIC_WRITE = 0x40000000;
inline constexpr DWORD FILE_SHARE_READ = 1;
inline constexpr DWORD FILE_SHARE_WRITE = 2;
inline constexpr DWORD CREATE_ALWAYS = 2;
inline constexpr DWORD OPEN_EXISTING = 3;
inline constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFF;

// CREATE_ALWAYS refuses a hidden file, as it would for one made with other attributes than those it asks for.
FileHandle CreateFileA(const char* path, DWORD access, DWORD sharing, DWORD disposition);
DWORD GetFileSize(FileHandle file);
// The end of the file is a success that reads fewer bytes than were asked for.
BOOL ReadFile(FileHandle file, void* buffer, DWORD size, DWORD* read);
BOOL WriteFile(FileHandle file, const void* bytes, DWORD size, DWORD* written);
BOOL CloseHandle(FileHandle file);

// The number that the key's value in an ini file begins with, or `fallback` when the file or the key is missing.
UINT GetPrivateProfileIntA(const char* section, const char* key, int fallback, const char* path);
