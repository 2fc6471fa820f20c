#pragma once

// A record of the company file that holds text, read into the caller's buffer.

#include "platform/host/UtilitiesLib/Status.h"

#include <cstddef>

// A buffer of the caller's. A text that fills it has no terminator.
class StringRecordBuffer
{
public:
    StringRecordBuffer(char* buffer, std::size_t length, int flipMode)
        : m_buffer(buffer), m_length(length), m_flipMode(flipMode)
    {
    }

    char* Data() const { return m_buffer; }
    std::size_t Length() const { return m_length; }
    int FlipMode() const { return m_flipMode; }

private:
    char* m_buffer;
    std::size_t m_length;
    int m_flipMode;
};

class DBRecord
{
public:
    DBRecord(int table, int id, int kind) : m_table(table), m_id(id), m_kind(kind) {}

    // Copies as much of the record's text as fits. Fails when there is no such record.
    Util::Status Read(StringRecordBuffer& buffer) const;

private:
    int m_table;
    int m_id;
    int m_kind;
};
