#include "platform/host/ToolsLib/Regions.h"

#include "standin/control/Calls.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// By code; the empty ones name nothing.
constexpr std::array<std::string_view, 30> kCountries = {"United States",
                                                         "Canada",
                                                         "United Kingdom",
                                                         "Australia",
                                                         "",
                                                         "New Zealand",
                                                         "Ireland",
                                                         "South Africa",
                                                         "India",
                                                         "Singapore",
                                                         "",
                                                         "Mexico",
                                                         "France",
                                                         "Germany",
                                                         "Spain",
                                                         "Italy",
                                                         "Netherlands",
                                                         "Belgium",
                                                         "Switzerland",
                                                         "Austria",
                                                         "Sweden",
                                                         "Norway",
                                                         "Denmark",
                                                         "Finland",
                                                         "Portugal",
                                                         "",
                                                         "Japan",
                                                         "Brazil",
                                                         "Argentina",
                                                         "Chile"};

// From code 1.
constexpr std::string_view kStates[] = {"AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "DC", "FL", "GA", "HI", "ID",
                                        "IL", "IN", "IA", "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO",
                                        "MT", "NE", "NV", "NH", "NJ", "NM", "NY", "NC", "ND", "OH", "OK", "OR", "PA",
                                        "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV", "WI", "WY", "",
                                        "PR", "VI", "GU", "AS", "",   "AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU",
                                        "ON", "PE", "QC", "SK", "YT", "",   "",   "AA", "AE", "AP", "",   "MP", "FM"};

} // namespace

const char* CountryNameFromCountryType(int code)
{
    standin::Note("CountryNameFromCountryType", code);
    return code >= 0 && code < static_cast<int>(kCountries.size()) ? kCountries[code].data() : "";
}

void GetStateStringInfo(int code, char* text, const char*)
{
    standin::Note("GetStateStringInfo", code);
    const std::string_view state =
        code >= 1 && code <= static_cast<int>(std::size(kStates)) ? kStates[code - 1] : std::string_view();
    const std::size_t length = std::min(state.size(), kStateTextSize - 1);
    state.copy(text, length);
    text[length] = '\0';
}
