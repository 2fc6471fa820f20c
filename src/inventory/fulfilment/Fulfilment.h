#pragma once

// What the fulfilment exports share: the worksheet model is rebuilt from the company before each listing, and the
// bridge keeps none of it between calls.

#include "platform/host/FeatureServicesLib/SOFulfillWksDM.h"
#include "platform/host/ToolsLib/Date.h"
#include "src/foundation/Log.h"

#include <cstring>
#include <string>

// Upgrades the sales-order print templates once for the company file, then rebuilds the model. `scope` and `flag`
// pass to the host's regeneration (-1 for every order); the second number is not used.
void RegenerateSOFWDataModel(int scope, int unused, bool flag);
// Retitles two columns of every sales-order template; false when something failed on the way, so that the next
// regeneration tries again.
bool UpgradeSalesOrderStyleTemplate();

// The site that the order's lines use ("NO_WAREHOUSE_ASSIGNED" with no lines, "Multiple" for several, empty in a
// company without sites), whether their stock meets them (0 none, 1 in part, 2 all, 4 not known) and how far the
// warehouse has got with the order. A missing list is an order without lines.
void GetSalesOrderWarehouseName(ULONG recNum, boost::shared_ptr<SOFW::SOLineItemList> lines, Util::TString& warehouse,
                                int& stockStatus, int& orderStatus);

// "3-7-2024": month, day and year, without leading zeros.
void FormatDateString(const DateType32& date, std::string& out);

// The host's soft assertion as the fulfilment exports raise it: its report names the bridge by the file that the host
// knows it by, and the export by its name and signature.
inline bool VerifyInBridge(bool condition, const char* expression, const char* function = __builtin_FUNCTION(),
                           const char* signature = UTIL_CALLER_SIGNATURE, int line = __builtin_LINE())
{
    return Verify(condition, LogFormat(expression, "MorvAdvInventoryManagerBridge", line, function, signature));
}

// The texts that the fulfilment windows' JSON is made of: every value is text, and a double is written as DoubleText
// (Json.h) writes it.
namespace FulfilmentJson {

inline std::string Text(const Util::TString& text)
{
    return {text.c_str(), text.Length()};
}

// A text of the host's records, which ends at its terminator or at the field's end.
template <std::size_t Size>
std::string Field(const char (&field)[Size])
{
    return {field, strnlen(field, Size)};
}

inline std::string DateText(const DateType32& date)
{
    std::string text;
    FormatDateString(date, text);
    return text;
}

} // namespace FulfilmentJson
