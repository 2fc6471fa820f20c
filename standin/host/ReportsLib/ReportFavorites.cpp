#include "platform/host/ReportsLib/ReportFavorites.h"

#include "standin/control/Calls.h"
#include "standin/control/ReportFavorites.h"

using namespace standin;

ReportFavoriteAndHistoryList::ReportFavoriteAndHistoryList() = default;
ReportFavoriteAndHistoryList::~ReportFavoriteAndHistoryList() = default;

Util::Status ReportFavoriteAndHistoryList::GetReportList(int kind, std::vector<ReportEntity*>& entries, int options)
{
    const Reply reply = Ask("ReportFavoriteAndHistoryList::GetReportList", kind, options);
    if (reply.Failed())
        return Util::Status::Failure();
    const auto& reports = kind == Favorites ? The<ReportFavorites>().favorites : The<ReportFavorites>().history;
    for (const auto& report : reports)
    {
        if (!report)
        {
            entries.push_back(nullptr);
            continue;
        }
        m_entries.push_back(std::make_unique<ReportEntity>(report->id.c_str(), report->type, report->title.c_str()));
        entries.push_back(m_entries.back().get());
    }
    return Util::Status::Success();
}
