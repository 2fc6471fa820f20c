#pragma once

// The step-up context of an app-shell plug-in: a JSON text for its sign-in page, built from the remote configuration
// under the caller's section and group, the signed-in identity user and the company's realm. Made on the stack for
// one request.

#include "platform/windows/BstrT.h"

#include <string>

class CustomContextString
{
public:
    CustomContextString(const _bstr_t& section, const _bstr_t& extraMembers, const _bstr_t& group,
                        const _bstr_t& payrollRfaUrl, const _bstr_t& offeringId, bool hideRfa);

    // The configured value under the section and group; empty when there is none, and after a failed read.
    std::string GetValueFromDCEORINIForIdentifier(const char* key) const;
    // The sign-in step that the request-for-access and redirect addresses ask for, by the user's state.
    void initializeMFAParam();
    // Writes the context into `out`: the configured custom context, the built one, or nothing for a user who may not
    // have it. True when it is not empty; after a failure `out` is empty.
    bool getPluginContext(_bstr_t& out);

    std::string context;
    bool modal = false;
    bool hideRfa;
    const char* section;
    const char* group;
    const char* payrollRfaUrl;
    const char* offeringId;
    std::string mfaParam;
    // The company has a realm and the signed-in user is not in it.
    bool notPartOfRealm = false;
    std::string extraMembers;

private:
    bool returnContextForUser() const;
    void buildContext();
    // `,"name":"value"`, the value escaped for JSON.
    void appendMember(const char* name, const std::string& value);
};
