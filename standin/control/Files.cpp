/*
 * Gives the program a disk of its own: Windows-style paths are split into parts and matched,
 * whatever their case, against a real folder tree under the temporary directory. The first write
 * makes the tree; until then look-ups find nothing. A forked process copies the tree that it
 * inherited when it first resolves a path, and works on the copy from then on.
 */
#include "standin/control/Files.h"

#include "standin/control/Host.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace standin {
namespace {

// Each process has a tree of its own inside the temporary folder, so that the runs of a fault sweep start alike.
struct Disk
{
    // The temporary folder that holds the trees of all the processes.
    fs::path folder;
    // The process that made the folder; 0 while there is none.
    pid_t maker = 0;
    fs::path tree;
    // The process that the tree belongs to. A different current id means that a fork has happened
    // since.
    pid_t user = 0;
};

void RemoveDisk()
{
    std::error_code ignored;
    // A forked child inherits the exit handler, so without this test the first child to exit would
    // delete the folder under the others.
    if (const Disk& disk = The<Disk>(); disk.maker == getpid())
        fs::remove_all(disk.folder, ignored);
}

void MakeDisk()
{
    Disk& disk = The<Disk>();
    if (disk.maker)
        return;
    // The string must be writable, because mkdtemp puts the final name in place of the X's.
    std::string name = fs::temp_directory_path() / "tessara-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), name);
    disk = {name, getpid(), fs::path(name) / "first", getpid()};
    std::atexit(RemoveDisk);
    fs::create_directory(disk.tree);
}

const fs::path& OwnTree()
{
    Disk& disk = The<Disk>();
    if (disk.user != getpid())
    {
        // If process 100 made "first" and forks 101, the child copies it to "101"; a child of 101
        // then starts from "101", not from "first".
        const fs::path copy = disk.folder / std::to_string(getpid());
        fs::copy(disk.tree, copy, fs::copy_options::recursive);
        disk.tree = copy;
        disk.user = getpid();
    }
    return disk.tree;
}

// The drive is a part like any other, and ".." stops at the top.
std::vector<std::string> PartsOf(std::string_view path)
{
    std::vector<std::string> parts;
    for (std::size_t start = 0, end = 0; start < path.size(); start = end + 1)
    {
        // Both slashes and the null character separate parts, so "C:\a\..\b/c.txt" gives "C:", "b"
        // and "c.txt".
        end = std::min(path.find_first_of(std::string_view("\\/\0", 3), start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part == ".." && !parts.empty())
            parts.pop_back();
        else if (part != ".." && part != "." && !part.empty())
            parts.emplace_back(part);
    }
    return parts;
}

fs::path EntryNamed(const fs::path& folder, const std::string& name)
{
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored))
    {
        if (strcasecmp(entry.path().filename().c_str(), name.c_str()) == 0)
            return entry.path();
    }
    // Reached for a new name, which keeps the caller's spelling, and for a folder that does not
    // exist, where the iteration is empty.
    return folder / name;
}

} // namespace

std::string PathKey(std::string_view path)
{
    std::string key;
    for (const std::string& part : PartsOf(path))
        key += (key.empty() ? "" : "\\") + part;
    // Makes "c:/data/x.txt" and "C:\Data\.\X.TXT" the same key, "C:\DATA\X.TXT". The unsigned char
    // matters, as toupper is undefined for negative values.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
    return key;
}

std::string NativePath(std::string_view path)
{
    const auto parts = PartsOf(path);
    if (!The<Disk>().maker || parts.empty())
        return {};
    fs::path native = OwnTree();
    for (const std::string& part : parts)
        native = EntryNamed(native, part);
    return native;
}

void MakeFolder(std::string_view path)
{
    // Must come first, since NativePath gives an empty path while there is no disk.
    MakeDisk();
    fs::create_directories(NativePath(path));
}

void PutFile(std::string_view path, std::string_view content)
{
    MakeDisk();
    const fs::path native = NativePath(path);
    fs::create_directories(native.parent_path());
    // The flush pushes the content out before the test, so that a failed write is noticed here.
    if (!(std::ofstream(native, std::ios::binary) << content << std::flush))
        throw std::runtime_error("cannot write " + std::string(path));
}

bool PathExists(std::string_view path)
{
    std::error_code ignored;
    return fs::exists(NativePath(path), ignored);
}

std::optional<std::string> FileContent(std::string_view path)
{
    std::error_code ignored;
    const std::string native = NativePath(path);
    if (!fs::is_regular_file(native, ignored))
        return std::nullopt;
    std::ostringstream content;
    // An empty file sets the fail bit of content, but str() still gives "", which keeps it apart
    // from the nullopt of a missing file or a folder.
    content << std::ifstream(native, std::ios::binary).rdbuf();
    return content.str();
}

} // namespace standin
