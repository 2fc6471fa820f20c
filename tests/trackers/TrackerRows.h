#pragma once

// Reading what a loader wrote, as the window would, and the few things that every tracker test sets up alike.

#include "platform/host/UtilitiesLib/Money.h"
#include "standin/control/ListRecords.h"
#include "tests/support/HostTest.h"

#include <map>

using XmlRow = std::map<std::string, std::string>;

// The aggregates of that name, each as the texts of its elements by name. The text may have several roots; one that
// is not well-formed fails the test and gives no rows.
std::vector<XmlRow> RowsOf(std::string_view xml, const wchar_t* aggregate);

// The names of the first aggregate's elements, in order.
Texts ElementNamesOf(std::string_view xml, const wchar_t* aggregate);

// A row as a view model got it, field by field, in the system code page.
XmlRow NarrowFields(const std::map<std::string, std::wstring>& fields);

// Each field of `shown` reads so in `fields`; "-" stands for a field that must not be set.
void ExpectFields(const XmlRow& fields, const XmlRow& shown);

// The amount of so many cents.
BalType Sum(int cents);

// A name whose texts every document must escape and convert: an accent, "&" and "<".
inline constexpr const char* kEscapedName = "Zo\xEB & <Fils>";
// That name, with a phone and an e-mail, as a customer or vendor to add.
NameRecord EscapedContact();

// A guard-rail message's line, bulleted as the window shows it.
std::string GuardRailLine(const char* sentence);
