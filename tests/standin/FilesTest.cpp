/*
 * Checks that the simulated disk behaves like the Windows file functions: names ignore case but
 * keep their spelling, and attributes, searches, handles and ini files follow the platform. Files
 * exist only in the simulation, so paths of the real machine are not found.
 */
#include "platform/windows/Files.h"
#include "standin/control/Files.h"
#include "tests/support/HostTest.h"

namespace {

using Files = HostTest;

Texts Find(const char* pattern)
{
    Texts names;
    WIN32_FIND_DATAA found;
    const FileHandle search = FindFirstFileA(pattern, &found);
    // A failed search yields no names, because found is filled only when the handle is valid.
    for (bool more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileA(search, &found))
        names.push_back(found.cFileName);
    FindClose(search);
    return names;
}

TEST_F(Files, FollowThePlatformsRules)
{
    EXPECT_EQ(GetFileAttributesA("C:\\Mail"), INVALID_FILE_ATTRIBUTES);
    PutFile("C:\\Mail\\Note.txt", "text");
    MakeFolder("c:\\MAIL\\Sent");
    EXPECT_THAT(Find("C:\\mail\\*.*"), ElementsAre(".", "..", "Note.txt", "Sent"));
    EXPECT_THAT(Find("C:\\mail\\*.TXT"), ElementsAre("Note.txt"));
    EXPECT_THAT(Find("C:\\none\\*.*"), IsEmpty());

    SetFileAttributesA("C:\\Mail\\note.txt", FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(DeleteFileA("C:\\Mail\\note.txt"));
    SetFileAttributesA("C:\\Mail\\note.txt", FILE_ATTRIBUTE_NORMAL);
    EXPECT_TRUE(DeleteFileA("C:\\Mail\\note.txt"));
    // DeleteFileA does not remove folders, and RemoveDirectoryA refuses one that still holds
    // something, here Sent.
    EXPECT_FALSE(DeleteFileA("C:\\Mail\\Sent"));
    EXPECT_FALSE(RemoveDirectoryA("C:\\Mail"));
    EXPECT_EQ(GetLastError(), ERROR_DIR_NOT_EMPTY);
    EXPECT_TRUE(RemoveDirectoryA("C:\\Mail\\Sent"));
}

TEST_F(Files, ReadWhatWasWritten)
{
    // The drive itself has to exist before a file can be created on it.
    MakeFolder("C:");
    DWORD count = 0;
    const FileHandle out = CreateFileA("C:\\a.bin", GENERIC_WRITE, 0, CREATE_ALWAYS);
    EXPECT_TRUE(WriteFile(out, "a\0b", 3, &count));
    CloseHandle(out);

    char bytes[8];
    const FileHandle in = CreateFileA("C:\\A.BIN", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    EXPECT_EQ(GetFileSize(in), 3u);
    EXPECT_TRUE(ReadFile(in, bytes, sizeof bytes, &count));
    // The length is given because the data contains a zero byte that would end a plain C string.
    EXPECT_EQ(std::string(bytes, count), std::string("a\0b", 3));
    CloseHandle(in);

    PutFile("C:\\a.ini", "[Other]\r\nKey=1\r\n[dpi]\r\n;Key=2\r\n KEY = 3x\r\n");
    // The commented line and the key in the other section are passed over, blanks around the name
    // are ignored, and reading stops at the x.
    EXPECT_EQ(GetPrivateProfileIntA("DPI", "Key", 9, "C:\\a.ini"), 3u);
    EXPECT_EQ(GetPrivateProfileIntA("DPI", "Missing", 9, "C:\\a.ini"), 9u);
}

TEST_F(Files, NoPathLeavesTheDiskAndNoForkChangesIt)
{
    PutFile("C:\\kept", "");
    EXPECT_FALSE(PathExists("/etc/passwd"));
    EXPECT_FALSE(PathExists("C:\\..\\..\\..\\..\\..\\etc\\passwd"));
    // The exit code shows that the deletion worked in the child process, yet the file is still
    // there in the parent.
    EXPECT_EXIT(std::exit(DeleteFileA("C:\\kept")), testing::ExitedWithCode(TRUE), "");
    EXPECT_TRUE(PathExists("C:\\kept"));
}

} // namespace
