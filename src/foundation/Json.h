#pragma once

#include "src/foundation/Text.h"

#include <boost/property_tree/ptree.hpp>

// Throws boost::property_tree::ptree_error, a std::exception, when the text is not JSON, or when it nests arrays and
// objects deeper than kJsonDeepest. The text and the tree's strings are in the system code page.
boost::property_tree::ptree ReadJson(TextView text);
inline constexpr int kJsonDeepest = 200;

// Boost's own output: every value is a string, and a line feed ends the text.
std::string WriteJson(const boost::property_tree::ptree& tree, bool pretty = true);

// Whether the text is one JSON value (an object, an array, a string, a number, true, false or null), with nothing
// but white space around it.
bool IsJsonValue(TextView text);

// The text as one JSON string, quotes included: quotes, backslashes and control characters are escaped, every other
// byte stands as it is.
std::string JsonQuoted(TextView text);

// Appends the byte as JSON's escape of the code point of the same number: "\u00" and two upper-case hex digits.
void AppendUnicodeEscape(std::string& json, unsigned char byte);

// A double as the property tree writes one: seventeen significant digits, without trailing zeros.
std::string DoubleText(double value);

// Trees are built in place: a child is appended empty and filled where it stands, or moved in, never copied whole.
// Each appends after the keys already there, even one of the same name; the empty key makes an entry of an array. A
// null text is the empty one.
boost::property_tree::ptree& AppendChild(boost::property_tree::ptree& tree, std::string_view key = {});
boost::property_tree::ptree& AppendChild(boost::property_tree::ptree& tree, std::string_view key,
                                         boost::property_tree::ptree&& child);
boost::property_tree::ptree& AppendText(boost::property_tree::ptree& tree, std::string_view key, TextView text);
