#include "platform/host/CommandsUiLib/CCommandAndArgs.h"

#include "platform/host/EditListLib/Element.h"
#include "platform/host/UtilitiesLib/Uri.h"

#include <algorithm>

using Util::TString;

namespace {

using Coding = void (*)(TString&, Util::UriRules);

void AsItIs(TString&, Util::UriRules) {}

TString Coded(std::string_view text, Coding coding)
{
    TString coded = std::string(text);
    coding(coded, Util::UriRules::Standard);
    return coded;
}

// Takes what lies before the first separator, and the separator, off the text.
std::string_view TakeUntil(std::string_view& text, char separator)
{
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

void PutPiece(CArguments& arguments, std::string_view piece, Coding coding)
{
    const std::string_view key = TakeUntil(piece, '=');
    arguments.PutString(Coded(key, coding), Coded(piece, coding));
}

CArguments ParseArguments(std::string_view text, Coding coding)
{
    CArguments arguments;
    while (!text.empty())
        if (const std::string_view piece = TakeUntil(text, '&'); !piece.empty())
            PutPiece(arguments, piece, coding);
    return arguments;
}

CCommandAndArgs Parse(std::string_view text, Coding coding)
{
    const std::string name(TakeUntil(text, '?'));
    return {name, ParseArguments(text, coding)};
}

template <class Entries>
auto FindKey(Entries& entries, const TString& key)
{
    return std::find_if(entries.begin(), entries.end(), [&](const CArguments::Entry& entry) {
        return Util::CompareStrings(entry.first.c_str(), key.c_str(), Util::CaseInsensitive) == 0;
    });
}

} // namespace

CArguments::CArguments(const TString& text) : CArguments(ParseArguments(text, Util::DecodeURIComponent)) {}

void CArguments::PutArgString(const TString& piece)
{
    PutPiece(*this, piece, Util::DecodeURIComponent);
}

void CArguments::PutString(const TString& key, const TString& value)
{
    if (const auto entry = FindKey(m_entries, key); entry != m_entries.end())
        entry->second = value;
    else
        m_entries.emplace_back(key, value);
}

void CArguments::PutBool(const TString& key, bool value)
{
    PutString(key, value ? "true" : "false");
}

void CArguments::PutShort(const TString& key, short value)
{
    PutLong(key, value);
}

void CArguments::PutInt(const TString& key, int value)
{
    PutLong(key, value);
}

void CArguments::PutLong(const TString& key, LONG value)
{
    PutString(key, std::to_string(value));
}

void CArguments::PutEdListElem(const TString& key, const CAbstractEdListElement& element)
{
    PutLong(key, element.GetRecNum());
}

void CArguments::PutEdListElem(const TString& key, const CUnit& unit)
{
    PutLong(key, unit.GetRecNum());
}

void CArguments::PutDate(const TString& key, const DateType32& date)
{
    char text[kDateTextSize] = {};
    PutString(key, date.IsZero() ? "" : FormatDate(text, date, kYearMonthDay, '-'));
}

bool CArguments::GetString(const TString& key, TString& value) const
{
    const auto entry = FindKey(m_entries, key);
    if (entry != m_entries.end())
        value = entry->second;
    return entry != m_entries.end();
}

CCommandAndArgs::CCommandAndArgs(const TString& wholeText)
{
    Set(wholeText);
}

CCommandAndArgs::CCommandAndArgs(const TString& command, const CArguments& arguments)
    : m_command(command), m_arguments(arguments)
{
}

CCommandAndArgs::CCommandAndArgs(const TString& command, const TString& argumentText)
    : m_command(command), m_arguments(ParseArguments(argumentText, Util::DecodeURIComponent))
{
}

void CCommandAndArgs::Set(const TString& wholeText)
{
    *this = Parse(wholeText, Util::DecodeURIComponent);
}

void CCommandAndArgs::SetNonEncoded(const TString& wholeText)
{
    *this = Parse(wholeText, AsItIs);
}

CCommandAndArgs::operator TString() const
{
    TString text = m_command;
    const char* separator = "?";
    for (const auto& [key, value] : m_arguments.Entries())
    {
        text += std::exchange(separator, "&");
        text += Coded(key, Util::EncodeURIComponent) + "=" + Coded(value, Util::EncodeURIComponent);
    }
    return text;
}
