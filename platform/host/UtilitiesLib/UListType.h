#pragma once

// The host's list of 16-bit codes, such as the views that a walk of a list takes in. It frees itself.

#include <cstdint>
#include <initializer_list>
#include <vector>

class UListType
{
public:
    UListType() = default;
    UListType(std::initializer_list<std::int16_t> codes) : m_codes(codes) {}

    void Append(std::int16_t code) { m_codes.push_back(code); }
    const std::vector<std::int16_t>& Codes() const { return m_codes; }

private:
    std::vector<std::int16_t> m_codes;
};
