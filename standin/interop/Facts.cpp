#include "platform/interop/Facts.h"

#include "standin/control/Calls.h"
#include "standin/control/Facts.h"

using namespace standin;

std::map<std::string, std::string> IPDFact::GetAllFacts()
{
    Record("IPDFact::GetAllFacts");
    return The<FactsEngine>().facts;
}

// A fact that the engine does not have is empty, unless scripted otherwise.
std::string IPDFact::GetFactValue(const std::string& name)
{
    const auto& facts = The<FactsEngine>().facts;
    const auto found = facts.find(name);
    return Record("IPDFact::GetFactValue", name).Or<std::string>(found == facts.end() ? "" : found->second);
}

void IPDFact::RunFactEngineNow()
{
    Record("IPDFact::RunFactEngineNow");
    ++The<FactsEngine>().runs;
}

void IPDFact::InvokeIPDFactCommandHandler()
{
    Record("IPDFact::InvokeIPDFactCommandHandler");
    ++The<FactsEngine>().commandsHandled;
}

void IPDFact::InvokeNotifyMorvStatus(bool first, bool second, bool serverMode, bool enabledForUser,
                                     bool enabledForMultiUser)
{
    Record("IPDFact::InvokeNotifyMorvStatus", first, second, serverMode, enabledForUser, enabledForMultiUser);
    The<FactsEngine>().statuses.push_back({first, second, serverMode, enabledForUser, enabledForMultiUser});
}
