// The platform's heaps. Each block starts with a header that names its heap, so a block freed with the wrong
// function is noticed.

#include "platform/windows/Heaps.h"

#include "platform/windows/Bstr.h"
#include "platform/windows/Errors.h"
#include "platform/windows/ProcessHeap.h"
#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

struct alignas(std::max_align_t) Header
{
    standin::Account* heap;
    std::size_t size;
};

Header* HeaderOf(void* block)
{
    return static_cast<Header*>(block) - 1;
}

void* Allocate(const char* function, standin::Account& heap, std::size_t size)
{
    auto* header =
        standin::RunsOutOfMemory(function) ? nullptr : static_cast<Header*>(std::malloc(sizeof(Header) + size));
    if (!header)
    {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    *header = {&heap, size};
    heap.Lend();
    return header + 1;
}

void Free(const char* function, standin::Account& heap, void* block)
{
    if (!block)
        return;
    if (HeaderOf(block)->heap != &heap)
        return standin::Complain(std::string(function) + " was given a block from another allocator");
    heap.TakeBack();
    std::free(HeaderOf(block));
}

struct Heaps
{
    standin::Account& local = standin::AccountOf("LocalAlloc block");
    standin::Account& task = standin::AccountOf("task block");
    standin::Account& bstr = standin::AccountOf("BSTR");
    standin::Account& process = standin::AccountOf("process heap block");
};

} // namespace

using standin::The;

void* LocalAlloc(UINT flags, std::size_t size)
{
    void* block = Allocate("LocalAlloc", The<Heaps>().local, size);
    return block && (flags & LMEM_ZEROINIT) ? std::memset(block, 0, size) : block;
}

void LocalFree(void* block)
{
    Free("LocalFree", The<Heaps>().local, block);
}

void* CoTaskMemAlloc(std::size_t size)
{
    return Allocate("CoTaskMemAlloc", The<Heaps>().task, size);
}

void CoTaskMemFree(void* block)
{
    Free("CoTaskMemFree", The<Heaps>().task, block);
}

HANDLE GetProcessHeap()
{
    return &The<Heaps>().process;
}

void* HeapAlloc(HANDLE heap, DWORD, std::size_t size)
{
    return Allocate("HeapAlloc", *static_cast<standin::Account*>(heap), size);
}

void HeapFree(HANDLE heap, DWORD, void* block)
{
    Free("HeapFree", *static_cast<standin::Account*>(heap), block);
}

BSTR SysAllocStringLen(const wchar_t* text, UINT length)
{
    const std::size_t size = (std::size_t{length} + 1) * sizeof(wchar_t);
    const auto copy = static_cast<BSTR>(Allocate("SysAllocStringLen", The<Heaps>().bstr, size));
    if (!copy)
        return nullptr;
    if (text)
        std::wmemcpy(copy, text, length);
    copy[length] = L'\0';
    return copy;
}

BSTR SysAllocString(const wchar_t* text)
{
    return text ? SysAllocStringLen(text, static_cast<UINT>(std::wcslen(text))) : nullptr;
}

void SysFreeString(BSTR text)
{
    Free("SysFreeString", The<Heaps>().bstr, text);
}

UINT SysStringLen(BSTR text)
{
    if (!text)
        return 0;
    if (HeaderOf(text)->heap != &The<Heaps>().bstr)
        standin::Complain("SysStringLen was given a text that is no BSTR");
    return static_cast<UINT>(HeaderOf(text)->size / sizeof(wchar_t) - 1);
}

std::size_t LocalSize(void* block)
{
    return block ? HeaderOf(block)->size : 0;
}
