#include "platform/host/SetupInterviewLib/QuickSetup.h"

#include "standin/control/Calls.h"
#include "standin/control/SetUpTasks.h"

#include <algorithm>
#include <cstring>

using namespace standin;

void CQkSetupMgr::ExcludeCOAAccounts(const Util::TString& industryId, int* accounts, int count, short businessType)
{
    std::string excluded;
    for (int index = 0; accounts && index < count; ++index)
        excluded += (index ? "," : "") + std::to_string(accounts[index]);
    Record("CQkSetupMgr::ExcludeCOAAccounts", industryId, count, businessType, excluded);
}

void SetUpIncomeTaxForm(short form)
{
    Record("SetUpIncomeTaxForm", form);
}

void GetADRContents(const char* name, char* buffer)
{
    Record("GetADRContents", name);
    const std::string& text = The<QuickSetup>().adrPage;
    const std::size_t length = std::min(text.size(), kADRContentSize - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}
