#include "platform/windows/Files.h"

#include "standin/control/Calls.h"
#include "standin/control/Files.h"
#include "standin/control/IniFiles.h"
#include "standin/control/Ledger.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

using standin::Fails;

namespace {

struct Search
{
    std::string folder;
    std::set<std::string> names;
    standin::Loan loan{"file search"};
};

// The files that are hidden, by PathKey. The disk keeps the rest of a file's attributes.
struct HiddenFiles
{
    std::set<std::string> keys;
};

bool IsHidden(const char* path)
{
    return standin::The<HiddenFiles>().keys.contains(standin::PathKey(path ? path : ""));
}

struct OpenFile
{
    ~OpenFile() { close(descriptor); }

    int descriptor;
    standin::Loan loan{"open file"};
};

template <class T>
T* Behind(FileHandle handle)
{
    return reinterpret_cast<T*>(static_cast<std::intptr_t>(handle));
}

FileHandle HandleOf(void* object)
{
    return static_cast<FileHandle>(reinterpret_cast<std::intptr_t>(object));
}

template <class Result = BOOL>
Result Refuse(DWORD error, Result result = FALSE)
{
    SetLastError(error);
    return result;
}

DWORD SystemError()
{
    if (errno == ENOENT || errno == ENOTDIR)
        return ERROR_FILE_NOT_FOUND;
    return errno == ENOTEMPTY ? ERROR_DIR_NOT_EMPTY : ERROR_ACCESS_DENIED;
}

BOOL Outcome(ssize_t systemResult)
{
    return systemResult >= 0 ? TRUE : Refuse(SystemError());
}

std::string Native(const char* path)
{
    return standin::NativePath(path ? path : "");
}

DWORD AttributesOf(const std::string& native)
{
    struct stat status = {};
    if (stat(native.c_str(), &status) != 0)
        return Refuse(SystemError(), INVALID_FILE_ATTRIBUTES);
    if (S_ISDIR(status.st_mode))
        return FILE_ATTRIBUTE_DIRECTORY;
    return status.st_mode & S_IWUSR ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
}

BOOL TakeNext(Search& search, WIN32_FIND_DATAA* found)
{
    if (search.names.empty())
        return Refuse(ERROR_NO_MORE_FILES);
    const auto next = search.names.extract(search.names.begin());
    *found = {AttributesOf(search.folder + '/' + next.value()), {}};
    next.value().copy(found->cFileName, MAX_PATH - 1);
    return TRUE;
}

template <class T>
BOOL Close(std::string_view call, FileHandle handle)
{
    standin::Note(call);
    if (handle == INVALID_HANDLE_VALUE)
        return FALSE;
    delete Behind<T>(handle);
    return TRUE;
}

} // namespace

DWORD GetFileAttributesA(const char* path)
{
    if (Fails("GetFileAttributesA", path))
        return Refuse(ERROR_ACCESS_DENIED, INVALID_FILE_ATTRIBUTES);
    const DWORD attributes = AttributesOf(Native(path));
    if (attributes == INVALID_FILE_ATTRIBUTES || !IsHidden(path))
        return attributes;
    return (attributes == FILE_ATTRIBUTE_NORMAL ? 0 : attributes) | FILE_ATTRIBUTE_HIDDEN;
}

BOOL SetFileAttributesA(const char* path, DWORD attributes)
{
    if (Fails("SetFileAttributesA", path, attributes))
        return Refuse(ERROR_ACCESS_DENIED);
    const std::string native = Native(path);
    const DWORD present = AttributesOf(native);
    if (present == INVALID_FILE_ATTRIBUTES)
        return FALSE;
    auto& hidden = standin::The<HiddenFiles>().keys;
    attributes& FILE_ATTRIBUTE_HIDDEN ? static_cast<void>(hidden.insert(standin::PathKey(path)))
                                      : static_cast<void>(hidden.erase(standin::PathKey(path)));
    if (present == FILE_ATTRIBUTE_DIRECTORY)
        return TRUE;
    return Outcome(chmod(native.c_str(), attributes & FILE_ATTRIBUTE_READONLY ? S_IRUSR : S_IRUSR | S_IWUSR));
}

BOOL DeleteFileA(const char* path)
{
    const std::string native = Native(path);
    if (Fails("DeleteFileA", path) || AttributesOf(native) == FILE_ATTRIBUTE_READONLY)
        return Refuse(ERROR_ACCESS_DENIED);
    if (unlink(native.c_str()) != 0)
        return Refuse(SystemError());
    standin::The<HiddenFiles>().keys.erase(standin::PathKey(path));
    return TRUE;
}

BOOL RemoveDirectoryA(const char* path)
{
    return Fails("RemoveDirectoryA", path) ? Refuse(ERROR_ACCESS_DENIED) : Outcome(rmdir(Native(path).c_str()));
}

FileHandle FindFirstFileA(const char* pattern, WIN32_FIND_DATAA* found)
{
    if (Fails("FindFirstFileA", pattern))
        return Refuse(ERROR_ACCESS_DENIED, INVALID_HANDLE_VALUE);
    const std::filesystem::path native = Native(pattern);
    const std::string mask = native.filename() == "*.*" ? "*" : native.filename();
    auto search = std::make_unique<Search>();
    search->folder = native.parent_path();

    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(search->folder, error))
        search->names.insert(entry.path().filename());
    if (!error)
        search->names.insert({".", ".."});
    std::erase_if(search->names, [&](const std::string& name) {
        return fnmatch(mask.c_str(), name.c_str(), FNM_CASEFOLD | FNM_NOESCAPE) != 0;
    });
    return TakeNext(*search, found) ? HandleOf(search.release()) : Refuse(ERROR_FILE_NOT_FOUND, INVALID_HANDLE_VALUE);
}

BOOL FindNextFileA(FileHandle search, WIN32_FIND_DATAA* found)
{
    if (Fails("FindNextFileA") || search == INVALID_HANDLE_VALUE)
        return Refuse(ERROR_ACCESS_DENIED);
    return TakeNext(*Behind<Search>(search), found);
}

BOOL FindClose(FileHandle search)
{
    return Close<Search>("FindClose", search);
}

FileHandle CreateFileA(const char* path, DWORD access, DWORD sharing, DWORD disposition)
{
    const std::string native = Native(path);
    const bool writes = access & GENERIC_WRITE;
    const DWORD attributes = AttributesOf(native);
    const bool replacesHidden = disposition == CREATE_ALWAYS && attributes != INVALID_FILE_ATTRIBUTES && IsHidden(path);
    if (Fails("CreateFileA", path, access, sharing, disposition) || attributes == FILE_ATTRIBUTE_DIRECTORY ||
        (writes && attributes == FILE_ATTRIBUTE_READONLY) || replacesHidden)
        return Refuse(ERROR_ACCESS_DENIED, INVALID_HANDLE_VALUE);
    const int flags = (writes ? O_RDWR : O_RDONLY) | (disposition == CREATE_ALWAYS ? O_CREAT | O_TRUNC : 0);
    const int descriptor = open(native.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
    return Outcome(descriptor) ? HandleOf(new OpenFile{descriptor}) : INVALID_HANDLE_VALUE;
}

DWORD GetFileSize(FileHandle file)
{
    struct stat status = {};
    if (Fails("GetFileSize") || fstat(Behind<OpenFile>(file)->descriptor, &status) != 0)
        return Refuse(ERROR_ACCESS_DENIED, INVALID_FILE_SIZE);
    return static_cast<DWORD>(status.st_size);
}

BOOL ReadFile(FileHandle file, void* buffer, DWORD size, DWORD* read)
{
    const ssize_t count = Fails("ReadFile", size) ? -1 : ::read(Behind<OpenFile>(file)->descriptor, buffer, size);
    *read = static_cast<DWORD>(std::max<ssize_t>(count, 0));
    return count >= 0 ? TRUE : Refuse(ERROR_ACCESS_DENIED);
}

BOOL WriteFile(FileHandle file, const void* bytes, DWORD size, DWORD* written)
{
    const ssize_t count = Fails("WriteFile", size) ? -1 : write(Behind<OpenFile>(file)->descriptor, bytes, size);
    *written = static_cast<DWORD>(std::max<ssize_t>(count, 0));
    return count >= 0 ? TRUE : Refuse(ERROR_ACCESS_DENIED);
}

BOOL CloseHandle(FileHandle file)
{
    return Close<OpenFile>("CloseHandle", file);
}

UINT GetPrivateProfileIntA(const char* section, const char* key, int fallback, const char* path)
{
    const bool failed = Fails("GetPrivateProfileIntA", section, key, fallback, path);
    const auto value = failed ? std::nullopt : standin::IniValue(path, section, key);
    return static_cast<UINT>(value ? std::strtoll(value->c_str(), nullptr, 10) : fallback);
}
