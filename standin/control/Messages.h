#pragma once

// The message database. Its calls are "IMessageDatabase::Query", "IMessageRecord::GetTitle" and so on; scripting
// S_FALSE for Query, Lookup or GetItem makes the call succeed without an object. A record's reads are journalled with
// its name, and a failure status scripted for one of them fails that read.

#include <map>
#include <string>
#include <vector>

namespace standin {

struct MessageRow
{
    // What a query or a look-up asks for.
    std::string context{};
    std::string type = "Information";
    // A query with a filter finds only the rows that carry it.
    std::string filter{};
    std::string name{};
    std::string title{};
    std::string action{};
    std::string data{};
    std::string value{};
    std::string condition{};
};

struct Messages
{
    std::vector<MessageRow> rows;
    std::map<std::string, std::vector<std::size_t>, std::less<>> byContext; // positions in rows
};

void AddMessage(MessageRow row);

} // namespace standin
