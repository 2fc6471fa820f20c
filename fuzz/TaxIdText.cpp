// A social security or federal employer number from the company information panel, as the formatting export reads it
// from a fuzzer's bytes: the first byte picks the field, the rest up to a zero byte is the value. Whatever the value,
// the export hands back a text of its own, which is the value itself for any other field.

#include "fuzz/Require.h"
#include "standin/control/Calls.h"
#include "tessara/foundation.h"
#include "tessara/payroll.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool started = (standin::StopJournalling(), true);
    Require(started);
    if (size == 0)
        return 0;
    constexpr const char* kFields[] = {"SSNField", "EINField", "LegalZipField"};
    const char* field = kFields[data[0] % std::size(kFields)];
    std::string value = TerminatedTextOf(data + 1, size - 1);

    char* shown = nullptr;
    FormatSSNorEIN(field, value.data(), &shown);
    Require(shown != nullptr);
    if (std::strcmp(field, "LegalZipField") == 0)
        Require(value == shown);
    DeleteString(shown);
    return 0;
}
