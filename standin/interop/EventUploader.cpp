#include "platform/interop/EventUploader.h"

#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/EventUploads.h"

using namespace standin;

bool EventUploader::IsNextGenTrackingEnabled()
{
    return Ask("EventUploader::IsNextGenTrackingEnabled").Or(The<EventUploads>().nextGenTracking);
}

bool EventUploader::IsMorvNEnabled()
{
    return Ask("EventUploader::IsMorvNEnabled").Or(The<EventUploads>().morvN);
}

void EventUploader::PutEvent(int first, int second, const std::string& text)
{
    Record("EventUploader::PutEvent", first, second, text);
}

void EventUploader::RefreshCFMetaData()
{
    Record("EventUploader::RefreshCFMetaData");
    const CompanyState& company = The<CompanyState>();
    The<EventUploads>().companyFile = company.open ? std::optional(company.path) : std::nullopt;
}

void EventUploader::CleanCFMetaData()
{
    Record("EventUploader::CleanCFMetaData");
    The<EventUploads>().companyFile.reset();
}

bool LEDLogUploader::SplunkStringThruIPD(const std::string& text, bool flag)
{
    return Ask("LEDLogUploader::SplunkStringThruIPD", text, flag).Or(true);
}

void LEDLogUploader::InitializeDotNetLEDLogger(int level, bool flag)
{
    Record("LEDLogUploader::InitializeDotNetLEDLogger", level, flag);
}
