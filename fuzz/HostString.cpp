// Random operations on a few strings that share blocks, with std::string as the model.

#include "fuzz/Require.h"
#include "platform/host/UtilitiesLib/TString.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>

namespace {

struct Pair
{
    Util::TString text;
    std::string model;
};

// Resumes after each inserted text, so a replacement is never searched again: "a" in "aab" gives
// "<><>b", with at going 0, 2, 4. An empty pattern changes nothing; find would match it without
// end.
void ReplaceInModel(std::string& model, const std::string& pattern, const std::string& replacement)
{
    for (std::size_t at = 0; !pattern.empty() && (at = model.find(pattern, at)) != model.npos; at += replacement.size())
        model.replace(at, pattern.size(), replacement);
}

// a and b may be the same pair, so assigning, appending or cutting a string from its own block is
// tried too.
void Step(FuzzedDataProvider& input, Pair& a, const Pair& b)
{
    // c_str() cuts the word at its first null, so text and model get the same characters.
    const std::string word = input.ConsumeRandomLengthString(8).c_str();
    // The size itself is allowed and gives an empty tail; substr throws only beyond it.
    const auto offset = input.ConsumeIntegralInRange<std::size_t>(0, b.model.size());
    const int count = input.ConsumeIntegralInRange(1, 40);
    // Each entry changes text and model alike, except MakeWritable, which must leave the contents
    // as they were.
    const std::function<void()> operations[] = {
        [&] { a = b; },
        [&] { a.text = word.c_str(), a.model = word; },
        [&] { a.text = b.text.c_str() + offset, a.model = b.model.substr(offset); },
        [&] { a.text.Assign(b.text.c_str() + offset, count), a.model = b.model.substr(offset, count); },
        [&] { a.text += b.text, a.model += b.model; },
        [&] { a.text += b.text.c_str() + offset, a.model += b.model.substr(offset); },
        [&] { a.text = b.text + word.c_str(), a.model = b.model + word; },
        [&] { a.text = b.text.Mid(offset, count), a.model = b.model.substr(offset, count); },
        [&] { a.text.Remove(word[0], Util::CaseSensitive), std::erase(a.model, word[0]); },
        [&] { a.text.Replace(word.c_str(), "<>", Util::CaseSensitive), ReplaceInModel(a.model, word, "<>"); },
        [&] { a.text.Format("%s|%s", b.text, word), a.model = b.model + "|" + word; },
        [&] { a.text.GetBuffer()[a.model.size() / 2] = 0, a.text.ReleaseBuffer(), a.model.resize(a.model.size() / 2); },
        [&] { a.text.MakeWritable(false, count * 200); },
        [&] { a.text.Clear(), a.model.clear(); },
    };
    operations[input.ConsumeIntegralInRange<std::size_t>(0, std::size(operations) - 1)]();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t kLongest = 20'000;
    FuzzedDataProvider input(data, size);
    std::array<Pair, 3> pairs;
    const auto pick = [&]() -> Pair& { return pairs[input.ConsumeIntegralInRange<std::size_t>(0, pairs.size() - 1)]; };
    while (input.remaining_bytes() > 0)
    {
        Pair& target = pick();
        Step(input, target, pick());
        // Checks the untouched strings as well, since a write into a block still shared would show
        // in them.
        for (const Pair& pair : pairs)
        {
            Require(std::string_view(pair.text) == pair.model && pair.model == pair.text.c_str());
        }
        // Appending a string to itself doubles it, so a short input could otherwise grow it
        // exponentially.
        if (target.model.size() > kLongest)
            break;
    }
    return 0;
}
