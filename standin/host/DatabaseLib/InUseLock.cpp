#include "platform/host/DatabaseLib/InUseLock.h"

#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Modules.h"

using namespace standin;

namespace {

// Only the company's own file has a lock file to speak of.
void ProbeInUseLock(const char* companyPath, LONG* status)
{
    Record("DBMgr::SMIsMorvInUseLockFilePresentAndLocked", companyPath);
    const CompanyState& company = The<CompanyState>();
    *status = companyPath && company.path == companyPath ? company.inUseLockStatus : 0;
}

const LibraryFunction kProbe(kDatabaseLibrary, kInUseLockProbeName, ProbeInUseLock);

} // namespace
