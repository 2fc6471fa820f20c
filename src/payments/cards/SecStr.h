#pragma once

#include "src/secure/crypto/core/Memory.h"

#include <string>

// Narrow text that holds card data. When it is destroyed it overwrites its characters with zero bytes (the spare
// capacity is not touched), wherever they lie, the string's own inline buffer included.
class secstr : public std::string
{
public:
    using std::string::string;
    secstr() = default;
    secstr(const secstr&) = default;
    secstr& operator=(const secstr&) = default;

    virtual ~secstr()
    {
        Tessara::Crypto::Wipe(data(), size());
        clear();
    }
};
