// The text hash, as the host asks for it: the RFC 1113 text of a text's SHA-256 digest.

#include "runner/Scenario.h"
#include "tessara/setup.h"

using namespace runner;
using namespace standin;

namespace {

std::string Hash(const std::string& text)
{
    Util::TString hash = "left over";
    Require(BRIDGE(HashString)(Util::TString(text), hash) == 1, "a hash of \"" + text + "\"");
    Require(hash.Length() == 44, "44 characters for \"" + text + "\"");
    return std::string(std::string_view(hash));
}

void PlayHash()
{
    const std::string texts[] = {"abc", "", "Invoice 1042", "Invoice 1043", AnsiFromUtf8("Zoë & Daughters")};
    std::vector<Texts> rows;
    for (const std::string& text : texts)
        rows.push_back({"\"" + text + "\"", Hash(text)});
    PrintTable({"Text", "Hash"}, rows);

    // FIPS 180's example, whose digest is published.
    Require(rows[0][1] == "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=", "the published digest of \"abc\"");
    Require(Hash("Invoice 1042") == rows[2][1], "the same hash for the same text");
    Require(rows[2][1] != rows[3][1], "different hashes for texts one character apart");
    Say("The same text hashes the same each time; texts one character apart have unrelated hashes.");
}

const Scenario kHash("hash", PlayHash);

} // namespace
