#pragma once

// The signed-in user's authorisation for the payroll service's REST API. Other areas use it too: the services centre
// authorises the same user with it.

#include <string>

namespace PPPForgivenessFTEDetails {

// The OAuth2 header of the identity user signed in now, without its trailing carriage returns and line feeds; empty
// when nobody is signed in, the tokens have expired or the header cannot be had. The library reaches the identity
// exports through its own export table, by name, as the host would. Never throws.
std::string GetOAuth2Header();

} // namespace PPPForgivenessFTEDetails
