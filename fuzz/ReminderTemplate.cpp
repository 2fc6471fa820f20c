// The reminder text filler over any template, field word and value: the first occurrence of the word, whatever its
// case and unless it is the "Name-First" of a "Name-First-Last", loses its word and a character on either side (fewer
// at the end of the text) to the value, which is read only then; with no such occurrence, or one that starts the text,
// the text stays as it was and the value is not read.

#include "fuzz/Require.h"
#include "platform/host/UtilitiesLib/StringFunctions.h"
#include "src/payments/centre/ReminderTexts.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <string>

namespace {

constexpr const char* kWords[] = {"Company-Name", "Company-Telephone", "Company-Website",         "Name-First-Last",
                                  "Name-First",   "Name-Last-First",   "<Mr./Miss/Ms.>Name-Last", "Due-Date"};

bool Same(const std::string& left, const std::string& right)
{
    return Util::CompareStrings(left.c_str(), right.c_str(), Util::CaseInsensitive) == 0;
}

std::size_t FirstField(const std::string& text, const std::string& word)
{
    for (std::size_t at = 0; at + word.size() <= text.size(); ++at)
        if (Same(text.substr(at, word.size()), word) &&
            !(word == "Name-First" && Same(text.substr(at + word.size(), 5), "-Last")))
            return at;
    return std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const bool ownWord = input.ConsumeBool();
    const std::string word = ownWord ? std::string(input.ConsumeRandomLengthString(24).c_str())
                                     : kWords[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kWords) - 1)];
    const std::string value = input.ConsumeRandomLengthString(40).c_str();
    const std::string text = input.ConsumeRemainingBytesAsString().c_str();

    Util::TString filled(text);
    int reads = 0;
    FillField(filled, word.c_str(), [&] {
        ++reads;
        return Util::TString(value);
    });
    const std::string result(static_cast<std::string_view>(filled));
    const std::size_t at = FirstField(text, word);
    if (at == std::string::npos || at == 0)
    {
        Require(reads == 0 && result == text);
        return 0;
    }
    const std::string expected =
        text.substr(0, at - 1) + value + text.substr(std::min(text.size(), at + word.size() + 1));
    Require(reads == 1 && result == expected);
    return 0;
}
