/*
 * Fills the shared CompanyState from the "file" section of a company file and moves its open flag,
 * sending the host's notices around each change and running the close callbacks when the
 * connection drops.
 */
#include "standin/control/Company.h"

#include "standin/control/CompanyFile.h"
#include "standin/control/Notices.h"

namespace standin {
namespace {

const CompanySection kFile("file", kSettingsOrder, [](const JsonNode& file) {
    auto& company = The<CompanyState>();
    company.path = file["path"].Text(company.path);
    company.multiUser = file["multiUser"].Bool(false);
    company.realmId = file["realmId"].Text("");
    company.paymentsAuthId = file["paymentsAuthId"].Text("");
    company.storedValues[DBMgr::StoredValueId::CoreRealmId] = file["coreRealmId"].Text("");
    if (file.Has("sampleDate"))
    {
        const DateType32 date = file["sampleDate"].Date();
        company.storedValues[DBMgr::StoredValueId::SampleDateDay] = std::to_string(date.GetDay());
        company.storedValues[DBMgr::StoredValueId::SampleDateMonth] = std::to_string(date.GetMonth());
        company.storedValues[DBMgr::StoredValueId::SampleDateYear] = std::to_string(date.GetFullYear());
    }
});

} // namespace

void OpenCompany()
{
    // The flag is set before the notices go out, so a receiver already sees the company open and a
    // nested call returns here.
    if (std::exchange(The<CompanyState>().open, true))
        return;
    Send<CNotifyDataOpenSystem>();
    Send<CNotifyOpenSystemFinish>();
    Send<NotifyFileOpenAfterOpenComplete>();
}

void CloseCompany()
{
    if (!The<CompanyState>().open)
        return;
    Send<CNotifyDataAboutToCloseSystem>();
    Send<CNotifySystemClosingDataSaved>();
    Send<CNotifyDataCloseSystem>();
    DropConnection();
    // Cleared last, so the notice receivers and the close callbacks still find the company open.
    The<CompanyState>().open = false;
}

void DropConnection()
{
    // The set is emptied before the first callback runs, so one that registers again waits for the
    // next drop and does not disturb this loop.
    for (const auto callback : std::exchange(The<CompanyState>().closeCallbacks, {}))
        callback();
}

void SetMultiUser(bool multiUser)
{
    The<CompanyState>().multiUser = multiUser;
}

} // namespace standin
