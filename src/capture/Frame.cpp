#include "src/capture/Frame.h"

#include "src/foundation/Json.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/tracking/Tracking.h"

#include <stdexcept>

ptree& PutText(ptree& tree, std::string_view key, std::string_view text)
{
    ptree& node = PutChild(tree, key);
    node.data().assign(text);
    return node;
}

ptree& PutChild(ptree& tree, std::string_view key)
{
    return tree.push_back({std::string(key), ptree()})->second;
}

ptree& PutChild(ptree& tree, std::string_view key, ptree&& child)
{
    ptree& node = PutChild(tree, key);
    node.swap(child);
    return node;
}

ptree& AppendEntry(ptree& array)
{
    return PutChild(array, "");
}

void PutStatus(ptree& tree, CaptureCode code)
{
    PutText(tree, "Success", code == CaptureCode::Success ? kSuccessful : kFailed);
    PutText(tree, "ErrorCode", Decimal(static_cast<int>(code)));
}

ptree Wrapped(std::string_view key, ptree&& inner)
{
    ptree tree;
    PutChild(tree, key, std::move(inner));
    return tree;
}

ptree UnreadableResponse()
{
    ptree inner;
    PutStatus(inner, CaptureCode::Unreadable);
    return Wrapped("NativeResponse", std::move(inner));
}

char* PtreeToJsonText(const ptree& tree)
{
    return Guarded<char*>(nullptr, Complaint("SNSNativeBridge::PtreeToJsonText: %s"),
                          [&] { return LocalCopy(WriteJson(tree, false)); });
}

ptree ReadRequest(const char* text)
{
    if (!text)
        throw std::invalid_argument("no request");
    return ReadJson(text);
}

const ptree& Required(const ptree& tree, const char* key)
{
    return tree.get_child(ptree::path_type(key, '\0'));
}

int NumberAt(const ptree& tree, const char* key)
{
    return Required(tree, key).get_value<int>();
}

Util::TString TextAt(const ptree& tree, const char* key)
{
    return Util::TString(Required(tree, key).data());
}

DateType32 DateAt(const ptree& tree, const char* key)
{
    const ptree& date = Required(tree, key);
    const auto year = static_cast<short>(NumberAt(date, "Year"));
    const auto month = static_cast<short>(NumberAt(date, "Month"));
    const auto day = static_cast<short>(NumberAt(date, "Day"));
    return CreateDate(day, month, year);
}

BalType AmountAt(const ptree& tree, const char* key)
{
    const ptree& amount = Required(tree, key);
    const std::int64_t cents = NumberAt(amount, "AmntCents");
    const std::int64_t dollars = NumberAt(amount, "AmntDollar");
    return BalCreate(0, dollars, cents);
}

std::string Decimal(std::int64_t number)
{
    return std::to_string(number);
}

void PutDate(ptree& tree, std::string_view key, DateType32 date)
{
    ptree& node = PutChild(tree, key);
    PutText(node, "Day", Decimal(date.GetDay()));
    PutText(node, "Month", Decimal(date.GetMonth()));
    PutText(node, "Year", Decimal(date.GetFullYear()));
}

void TrackCapture(const char* text)
{
    TrackText(kGeneralUsageEvent, text);
}

CaptureStep::CaptureStep(const char* function, const LogFormat& entering) : function(function)
{
    LogTrace(entering, function);
}

ptree CaptureStep::Finish(std::string_view key, const LogFormat& exiting)
{
    ptree tree = Wrapped(key, std::move(inner));
    LogTrace(exiting, function);
    return tree;
}
