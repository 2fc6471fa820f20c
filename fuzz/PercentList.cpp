// Any text as the income tracker's list of record numbers, which the window joins with percent signs: it reads as one
// number for each piece before, between and after them (none for an empty text or after a last sign), and a list that
// the window writes reads back as it was.
//
// The first byte says which: any text, or the rest read as numbers that are written as the window writes them.

#include "fuzz/Require.h"
#include "tessara/trackers.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    FuzzedDataProvider input(data + 1, size - 1);
    std::vector<int> numbers;
    if (data[0] & 1)
    {
        std::vector<int> written;
        std::string text;
        while (input.remaining_bytes() >= sizeof(int))
        {
            written.push_back(input.ConsumeIntegral<int>());
            text += (text.empty() ? "" : "%") + std::to_string(written.back());
        }
        ConvertStringArrToIntArr(text.c_str(), &numbers);
        Require(numbers == written);
        return 0;
    }
    const std::string text = input.ConsumeRemainingBytesAsString().c_str();
    ConvertStringArrToIntArr(text.c_str(), &numbers);
    const std::size_t signs = std::count(text.begin(), text.end(), '%');
    Require(numbers.size() == (text.empty() ? 0 : signs + 1 - (text.back() == '%')));
    return 0;
}
