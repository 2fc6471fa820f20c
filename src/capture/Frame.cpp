#include "src/capture/Frame.h"

#include "src/foundation/Json.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/tracking/Tracking.h"

#include <stdexcept>

void PutStatus(ptree& tree, CaptureCode code)
{
    AppendText(tree, "Success", code == CaptureCode::Success ? kSuccessful : kFailed);
    AppendText(tree, "ErrorCode", Decimal(static_cast<int>(code)));
}

ptree Wrapped(std::string_view key, ptree&& inner)
{
    ptree tree;
    AppendChild(tree, key, std::move(inner));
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
    ptree& node = AppendChild(tree, key);
    AppendText(node, "Day", Decimal(date.GetDay()));
    AppendText(node, "Month", Decimal(date.GetMonth()));
    AppendText(node, "Year", Decimal(date.GetFullYear()));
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
