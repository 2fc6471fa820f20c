#include "src/company_controls/intercompany/ListJson.h"

#include "src/foundation/Log.h"

#include <unordered_map>

const char* TxnTypeWord(const char* exportName, short type, bool journalKnown)
{
    switch (type)
    {
    case kMECheck:
        return "Check";
    case kMEBill:
        return "Bill";
    case kMEGeneralJournal:
        if (journalKnown)
            return "Journal Entry";
        break;
    default:
        break;
    }
    LogError("MULTIENTITY_ERROR:: %s unsupported txnType %d", exportName, type);
    return "";
}

namespace {

using Child = boost::property_tree::ptree::value_type;

struct KeyHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
};

// The tree copies the child that it is given, so an empty child of each key is made once: the copy is then all that
// a value costs besides its text. The exports run on the host's user-interface thread only.
const Child& EmptyChild(std::string_view key)
{
    static std::unordered_map<std::string, Child, KeyHash, std::equal_to<>> children;
    auto made = children.find(key);
    if (made == children.end())
        made = children.emplace(key, Child(std::string(key), boost::property_tree::ptree())).first;
    return made->second;
}

} // namespace

void PutText(boost::property_tree::ptree& object, const char* key, std::string_view value)
{
    object.push_back(EmptyChild(key))->second.data().assign(value);
}

boost::property_tree::ptree& AppendMember(boost::property_tree::ptree& array)
{
    return array.push_back(EmptyChild(""))->second;
}
