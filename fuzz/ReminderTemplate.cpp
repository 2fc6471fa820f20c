// The reminder text filler over any template, field word and value: the text either stays as it was or loses exactly
// one field, the word with a character on either side (fewer at its end), in place of which stands the value, which
// is read only then.

#include "platform/host/UtilitiesLib/StringFunctions.h"
#include "src/payments/centre/ReminderTexts.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>

namespace {

constexpr const char* kWords[] = {"Company-Name", "Company-Telephone", "Company-Website",         "Name-First-Last",
                                  "Name-First",   "Name-Last-First",   "<Mr./Miss/Ms.>Name-Last", "Due-Date"};

bool IsFilled(const std::string& text, const std::string& word, const std::string& value, const std::string& result)
{
    for (std::size_t start = 0; start + 1 + word.size() <= text.size(); ++start)
    {
        const std::size_t end = std::min(text.size(), start + word.size() + 2);
        if (text.substr(0, start) + value + text.substr(end) != result)
            continue;
        const std::string found = text.substr(start + 1, word.size());
        const std::string after = text.substr(start + 1 + word.size(), 5);
        if (Util::CompareStrings(found.c_str(), word.c_str(), Util::CaseInsensitive) == 0 &&
            Util::CompareStrings(after.c_str(), "-Last", Util::CaseInsensitive) != 0)
            return true;
    }
    return false;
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
    if (reads > 1 || (reads == 0 && result != text) || (reads == 1 && !IsFilled(text, word, value, result)))
        std::abort();
    return 0;
}
