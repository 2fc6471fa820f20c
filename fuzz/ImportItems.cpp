/*
 * Hands the fuzzer's bytes as text to MorvImportItems through FuzzSetupText.
 */
#include "fuzz/SetupImports.h"
#include "tessara/setup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzSetupText(data, size, [](const char* text) { MorvImportItems(text, 3); });
}
