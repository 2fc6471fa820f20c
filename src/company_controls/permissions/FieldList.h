#pragma once

// The document that every field and value list of the permission windows returns, compact and ended by a line feed:
//     {"FieldList":[{"Name":"Status","Id":"1"},...]}
// Every value is a string; a list without entries is {"FieldList":""}.

#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"

#include <boost/property_tree/ptree.hpp>

class FieldList
{
public:
    void Add(TextView name, TextView id);
    void Add(TextView name, int id);

    // A zero-filled LocalAlloc block that the caller frees with LocalFree; null when memory runs out. The entries move
    // into the document: the list is empty afterwards.
    char* Document();

private:
    boost::property_tree::ptree m_entries;
};

// The text of a field without a value list: a one-byte LocalAlloc block holding only the terminator.
char* NoValueList();

// The body's list, or null when the host throws, with a line in the log: no exception leaves the list exports.
template <class Body>
char* GuardedList(const char* exportName, Body&& body)
{
    return Guarded<char*>(
        nullptr,
        [&](const Failure& failure) { LogError("DLPDataMgr::%s exception: %s", exportName, failure.what.c_str()); },
        body);
}
