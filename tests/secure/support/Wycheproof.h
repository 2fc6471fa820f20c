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

// Where the machine keeps the files; a checkout for CI has them in ../shared/vectors instead.
constexpr const char* kSharedVectors = "/work/shared/vectors";

// The files are not in the repository. They are looked for in $TESSARA_VECTORS, then in ../shared/vectors beside the
// checkout, then in kSharedVectors; where the file is in none the result is empty, and the test does
// GTEST_SKIP() << kNoWycheproof.
std::vector<WycheproofCase> ReadWycheproof(const std::string& fileName);

constexpr const char* kNoWycheproof =
    "the Wycheproof files are in none of $TESSARA_VECTORS, ../shared/vectors and /work/shared/vectors";
