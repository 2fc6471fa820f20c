#pragma once

#include <map>
#include <string>

namespace standin {

// The managed web-mail OAuth: its remote switches, all on at the start, and the mailboxes it holds tokens for.
struct WebmailOAuth
{
    bool securedByDce = true;
    bool gmailByDce = true;
    bool outlookByDce = true;
    // A mailbox that the authorisation window authorised, with its access token.
    std::map<std::string, std::string> tokens;
};

} // namespace standin
