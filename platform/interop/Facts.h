#pragma once

// The managed engine of in-product facts: named texts about the company file and its use.

#include <map>
#include <string>

class IPDFact
{
public:
    static std::map<std::string, std::string> GetAllFacts();
    static std::string GetFactValue(const std::string& name);
    static void RunFactEngineNow();
    static void InvokeIPDFactCommandHandler();
    // What the host says of itself: the caller's two flags, whether it serves other programs, and whether the
    // message database releases the facts to this user and to shared files.
    static void InvokeNotifyMorvStatus(bool first, bool second, bool serverMode, bool enabledForUser,
                                       bool enabledForMultiUser);
};
