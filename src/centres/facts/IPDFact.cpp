// The in-product facts, and the few things about the product that the facts engine and other features ask.

#include "platform/host/AppServicesLib/ApplicationCDS.h"
#include "platform/host/AppServicesLib/CurrentDataFile.h"
#include "platform/host/AppServicesLib/System.h"
#include "platform/host/DatabaseLib/InUseLock.h"
#include "platform/host/ToolsLib/Product.h"
#include "platform/interop/Facts.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Library.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/messages/MessageReader.h"
#include "tessara/centres.h"

#include <cstring>

namespace {

// A feature in controlled release has records of its own name in the message database.
bool IsControlledRelease(const Util::TString& feature)
{
    return Guarded(
        false,
        [](const Failure& failure) {
            LogError(failure.IsCom() ? "Unrecoverable Error: Error in IPDFact file, IsControlledRelease function"
                                     : "Unrecoverable Error: Error in IPDFact file, isControlledRelease function");
        },
        [&] { return MessageRecords(feature).Count() >= 1; });
}

std::string VersionText()
{
    char release[64] = {};
    UtilGetReleaseStr(release, sizeof release);
    std::string text = std::string(ApplicationCDS::GetInstance()->GetCountry().c_str()) + " " +
                       UtilGetProdName(true, true, true).c_str() + " " + release;
    if (std::string_view(release).starts_with("45"))
        text += " " + std::to_string(45);
    return text;
}

} // namespace

TESSARA_EXPORT void GetAllFacts(std::map<std::string, std::string>& facts)
{
    facts = IPDFact::GetAllFacts();
}

TESSARA_EXPORT void GetFactValue(const std::string& name, std::string& value)
{
    value = IPDFact::GetFactValue(name);
}

TESSARA_EXPORT void RunFactEngineNow()
{
    LogInfo("Received call to RunFactEngine");
    IPDFact::RunFactEngineNow();
}

TESSARA_EXPORT void InvokeIPDFactCommandHandler()
{
    LogInfo("InvokeIPDFactCommandHandler called from Tessara, and ready to make call UiInteropLib "
            "IPDFact::InvokeIPDFactCommandHandler");
    IPDFact::InvokeIPDFactCommandHandler();
}

TESSARA_EXPORT void InvokeNotifyMorvStatus(bool first, bool second)
{
    LogInfo("InvokeNotifyMorvStatus called from Tessara, and ready to make call UiInteropLib "
            "IPDFact::InvokeNotifyMorvStatus");
    const bool serverMode = IsServerMode(0);
    const bool forUser = second && IsControlledRelease("IPDFactsEnabledForUser");
    const bool forMultiUser = second && IsControlledRelease("IPDFactsEnabledForMultiUser");
    IPDFact::InvokeNotifyMorvStatus(first, second, serverMode, forUser, forMultiUser);
}

TESSARA_EXPORT void GetMorvInUseLockFileStatus(LONG* status)
{
    if (!status)
        return;
    *status = 0;
    const Util::TString path = GetMorvCurDataFSSpec();
    if (path.Length() == 0)
        return;
    const Library database(LoadLibraryA(kDatabaseLibrary));
    if (const auto probe = FindFunction<InUseLockProbe>(database.Get(), kInUseLockProbeName))
        probe(path.c_str(), status);
}

TESSARA_EXPORT void GetMorvVersionInfo(char* buffer, int size)
{
    if (!buffer || size < 1)
    {
        LogError(" Error : GetMorvVersionInfo called wiht invalid parameter!!!");
        return;
    }
    std::memset(buffer, 0, static_cast<std::size_t>(size));
    TruncateToBuffer(VersionText(), buffer, static_cast<std::size_t>(size));
}
