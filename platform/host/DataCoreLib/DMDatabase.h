#pragma once

// The company file's database as the data core sees it. Cheap to make: callers make one for each call.

#include "platform/host/UtilitiesLib/Status.h"
#include "platform/windows/Types.h"

#include <cstddef>

class DBTransaction;

class DMDatabase
{
public:
    // "2024-03-15 12:00:00": the database's time now, in UTC. The buffer has room for kUTCTimeSize bytes.
    static constexpr std::size_t kUTCTimeSize = 24;
    Util::Status GetUTCTime(char* text);

    // The next free id of the address book, 16 hexadecimal digits, in a buffer of kAbmIdSize bytes. Null runs it
    // without a transaction of the caller's.
    static constexpr std::size_t kAbmIdSize = 17;
    Util::Status GetNextAbmId(char* id, DBTransaction* transaction);

    // How many rows the named company table holds; `rows` is left as it was on a failure (an unknown table too).
    Util::Status GetNumberOfRowsInTable(const char* table, DBTransaction* transaction, ULONG& rows);
};
