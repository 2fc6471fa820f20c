#pragma once

#include "platform/host/UtilitiesLib/Status.h"
#include "platform/host/UtilitiesLib/TString.h"

#include <memory>
#include <vector>

// One report in the user's favourites or history.
class ReportEntity
{
public:
    ReportEntity(Util::TString id, int type, Util::TString title)
        : m_id(std::move(id)), m_type(type), m_title(std::move(title))
    {
    }

    const Util::TString& GetReportID() const { return m_id; }
    int GetReportType() const { return m_type; }
    const Util::TString& GetReportTitle() const { return m_title; }

private:
    Util::TString m_id;
    int m_type;
    Util::TString m_title;
};

// The user's favourite and recent reports. The entries that it hands out are its own, and live as long as it does.
class ReportFavoriteAndHistoryList
{
public:
    enum Kind : int
    {
        Favorites = 0,
        History = 1,
    };

    ReportFavoriteAndHistoryList();
    ~ReportFavoriteAndHistoryList();

    // Appends the entries of that kind, some of which may be null. What it appended before a failure stays.
    Util::Status GetReportList(int kind, std::vector<ReportEntity*>& entries, int options);

private:
    std::vector<std::unique_ptr<ReportEntity>> m_entries;
};
