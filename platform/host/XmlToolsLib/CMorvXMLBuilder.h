#pragma once

#include "platform/windows/Types.h"

#include <string_view>

// The text that a builder has written so far.
class CMorvBuffer
{
public:
    CMorvBuffer() = default;
    CMorvBuffer(const CMorvBuffer&) = delete;
    CMorvBuffer& operator=(const CMorvBuffer&) = delete;
    ~CMorvBuffer();

    // Terminated, and valid until the next write. Null while nothing has been written.
    const char* GetBufferPointer() const { return m_text; }
    std::size_t GetBufferSize() const { return m_size; }

private:
    friend class CMorvXMLBuilder;

    // Gives the end of the text, with room behind it for that many bytes and a terminator.
    char* Reserve(std::size_t room);
    void EndAt(char* end);

    char* m_text = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

// The host's XML writer. It escapes values, writes neither prolog nor white space, and allows several roots.
class CMorvXMLBuilder
{
public:
    CMorvXMLBuilder();

    void AddAggregate(std::string_view name);
    void EndAggregate(std::string_view name);
    // An empty or null value gives an empty element.
    void AddStringElement(std::string_view name, std::string_view value);
    void AddStringElement(std::string_view name, const char* value)
    {
        AddStringElement(name, std::string_view(value ? value : ""));
    }
    void AddIntElement(std::string_view name, LONG value);

    const CMorvBuffer& GetBuffer() const { return m_buffer; }

private:
    CMorvBuffer m_buffer;
};
