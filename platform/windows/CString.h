#pragma once

#include <string>

// The framework's narrow string. A null text is an empty one.
class CString
{
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}

    const char* GetString() const { return m_text.c_str(); }
    bool IsEmpty() const { return m_text.empty(); }

    CString& operator+=(const char* text)
    {
        m_text += text ? text : "";
        return *this;
    }

    // Takes every such character off both ends.
    CString& Trim(char character)
    {
        m_text.erase(m_text.find_last_not_of(character) + 1);
        m_text.erase(0, m_text.find_first_not_of(character));
        return *this;
    }

private:
    std::string m_text;
};
