#include "standin/control/Rows.h"

namespace standin {

bool Rows::Receive(std::string_view call, std::span<wchar_t* const> fields)
{
    if (!Ask(call).Or(true))
        return false;
    ++count;
    if (The<detail::Switchboard>().journalling)
    {
        Texts& row = rows.emplace_back();
        for (const wchar_t* field : fields)
            row.push_back(Value(field).Text());
    }
    return true;
}

Texts Rows::Column(std::size_t field) const
{
    Texts column;
    for (const Texts& row : rows)
        column.push_back(row.at(field));
    return column;
}

const wchar_t* ConstructedText(std::string_view call)
{
    return Ask(call).Or(true) ? L"TRUE" : L"FALSE";
}

} // namespace standin
