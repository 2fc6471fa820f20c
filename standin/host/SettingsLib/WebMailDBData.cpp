#include "platform/host/SettingsLib/WebMailDBData.h"

#include "standin/control/Calls.h"
#include "standin/control/Mail.h"

using namespace standin;

Util::Status CWebMailDBData::LoadRegMailsFromDBPref()
{
    if (Fails("CWebMailDBData::LoadRegMailsFromDBPref"))
        return Util::Status::Failure();
    m_ids.assign(The<Mail>().webMailIds.begin(), The<Mail>().webMailIds.end());
    return Util::Status::Success();
}

Util::Status CWebMailDBData::LoadDefaultMailFromDBPref()
{
    if (Fails("CWebMailDBData::LoadDefaultMailFromDBPref"))
        return Util::Status::Failure();
    m_default = The<Mail>().defaultWebMailId;
    return Util::Status::Success();
}

int CWebMailDBData::GetNumMailIds() const
{
    return static_cast<int>(m_ids.size());
}

Util::TString CWebMailDBData::GetFullMailIdAtPos(int position) const
{
    return position >= 0 && position < GetNumMailIds() ? m_ids[position] : Util::TString();
}
