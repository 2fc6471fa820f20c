/*
 * Collects name and id pairs in a property tree and writes them out as one JSON text in memory
 * that the caller frees.
 */
#include "src/company_controls/permissions/FieldList.h"

#include "src/foundation/Json.h"
#include "src/foundation/ReturnedText.h"

#include <string>

void FieldList::Add(TextView name, TextView id)
{
    boost::property_tree::ptree& entry = AppendChild(m_entries);
    AppendText(entry, "Name", name);
    AppendText(entry, "Id", id);
}

void FieldList::Add(TextView name, int id)
{
    // Numeric ids become decimal text, so both overloads store the same kind of entry.
    Add(name, std::to_string(id));
}

char* FieldList::Document()
{
    boost::property_tree::ptree document;
    AppendChild(document, "FieldList", std::move(m_entries));
    return LocalCopy(WriteJson(document, false));
}

char* NoValueList()
{
    return LocalCopy("");
}
