#include "src/company_controls/intercompany/ListDocuments.h"

#include "src/company_controls/intercompany/ExportFrame.h"

using boost::property_tree::ptree;

ptree ListEntry(std::initializer_list<std::pair<const char*, std::string>> fields)
{
    ptree entry;
    for (const auto& [key, text] : fields)
        entry.push_back({key, ptree(text)});
    return entry;
}

char* ListText(const char* listKey, const ptree& entries)
{
    ptree document;
    if (!entries.empty())
        document.push_back({listKey, entries});
    return LocalCopy(MultiEntityJson(document));
}
