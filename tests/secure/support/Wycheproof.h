#pragma once

#include "tests/secure/support/TestData.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// One test of a Wycheproof file, with the fields of its group. Nested fields are named "outer.inner".
struct WycheproofCase
{
    std::map<std::string, std::string> fields;
    std::set<std::string> flags;

    const std::string& Text(const std::string& name) const { return fields.at(name); }
    Data Hex(const std::string& name) const { return FromHex(Text(name)); }
    int Number(const std::string& name) const { return std::stoi(Text(name)); }
    bool IsValid() const { return Text("result") == "valid"; }
    bool IsInvalid() const { return Text("result") == "invalid"; }
    std::string Name() const { return "case " + Text("tcId") + ": " + Text("comment"); }
};

// The files are not in the repository. They are looked for in ../shared/vectors, then in $TESSARA_VECTORS; where the
// file is in neither the result is empty, and the test does GTEST_SKIP() << kNoWycheproof.
std::vector<WycheproofCase> ReadWycheproof(const std::string& fileName);

constexpr const char* kNoWycheproof = "the Wycheproof files are in neither ../shared/vectors nor $TESSARA_VECTORS";
