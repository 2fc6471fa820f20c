#include "src/secure/wrappers/WholeFile.h"

#include "platform/windows/Files.h"
#include "src/secure/ResultCode.h"

namespace SCE {
namespace {

// Opened for reading, and shared with nobody.
class ExclusiveFile
{
public:
    explicit ExclusiveFile(const char* path) : m_handle(CreateFileA(path, GENERIC_READ, 0, OPEN_EXISTING)) {}
    ExclusiveFile(const ExclusiveFile&) = delete;
    ExclusiveFile& operator=(const ExclusiveFile&) = delete;

    ~ExclusiveFile()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
    }

    Buffer Contents() const
    {
        const DWORD size = m_handle != INVALID_HANDLE_VALUE ? GetFileSize(m_handle) : INVALID_FILE_SIZE;
        if (size == INVALID_FILE_SIZE)
            return {};
        Buffer contents(std::size_t{size} + 1);
        DWORD read = 0;
        if (!contents || !ReadFile(m_handle, contents.Data(), size, &read) || read == 0)
            return {};
        contents.Data()[read] = 0;
        contents.SetLength(read);
        return contents;
    }

private:
    FileHandle m_handle;
};

} // namespace

Buffer ReadWholeFile(const char* path)
{
    return Contained(Buffer(), [path] { return ExclusiveFile(path).Contents(); });
}

} // namespace SCE
