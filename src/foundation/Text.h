#pragma once

// Text on its way between the host, the managed layer and the standard library. Narrow text is in the system code page.

#include "platform/host/UtilitiesLib/TString.h"
#include "platform/windows/Bstr.h"
#include "src/foundation/Owner.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Any narrow text as a parameter, a null pointer counting as empty. Like a string_view, it owns nothing.
class TextView : public std::string_view
{
public:
    TextView() : TextView("") {}
    TextView(const char* text) : std::string_view(text ? text : "") {}
    TextView(std::string_view text) : std::string_view(text) {}
    TextView(const std::string& text) : std::string_view(text) {}
    TextView(const Util::TString& text) : std::string_view(text.c_str(), text.Length()) {}
};

using Bstr = Owner<BSTR, SysFreeString>;

// Never null. Throws _com_error(E_OUTOFMEMORY) when the BSTR cannot be allocated.
Bstr ToBstr(TextView text);
// The texts one after another as one BSTR, as ToBstr would make of them joined, without joining them first: a long
// text held in pieces is converted where it lies.
Bstr ToBstr(std::span<const std::string_view> pieces);
// The same, but a null text gives a null BSTR.
Bstr ToBstrOrNull(const char* text);
// As the compiler's BSTR class converts: with the system's code page rather than the thread's.
Bstr ToSystemBstr(TextView text);

// Null gives the empty text.
std::string ToNarrow(const wchar_t* text);

// A null or empty BSTR clears the target.
void AssignTStringFromBstr(Util::TString& target, BSTR text);

// How a text that the managed layer hands back reaches the caller's string: a null one leaves it as it was, an empty
// one empties it.
void AssignManagedReply(Util::TString& target, BSTR text);

// Replaces `tokens` with the runs between delimiters, none of them empty, and gives their number.
int TokenizeTString(const Util::TString& source, const char* delimiters, std::vector<Util::TString>& tokens);

// Util::TString::Format as an expression.
template <class... Arguments>
Util::TString Formatted(const char* format, const Arguments&... arguments)
{
    Util::TString text;
    text.Format(format, arguments...);
    return text;
}

// The number as "%.Nf" writes it, N being `decimals` (0 to 9), without a pass through the formatter.
Util::TString FixedDecimals(double number, int decimals);

// Util::CompareStrings in its exact mode, in which the host compares its words. Null is the empty text.
bool EqualsExactly(const char* left, const char* right);
inline bool EqualsExactly(const Util::TString& left, const char* right)
{
    return EqualsExactly(left.c_str(), right);
}

// Util::CompareStrings in its case-blind mode.
bool EqualsNoCase(TextView left, TextView right);

// Every byte but the letters, the digits and "-._~" as "%XX", with upper-case digits: fit to stand as one value of a
// URL's query or as one segment of its path, whatever it holds.
std::string PercentEncoded(TextView text);
