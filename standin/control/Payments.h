#pragma once

#include <string>

namespace standin {

// What the company database keeps of the payments sign-in. Nothing is recorded at the start.
struct PaymentsSignIn
{
    std::string preMfaStatus;
};

} // namespace standin
