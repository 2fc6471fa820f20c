#pragma once

// The reminder windows' JSON, as the exports read it from a fuzzer's bytes: against an engine that holds nothing yet.

#include "fuzz/Require.h"
#include "platform/host/DunningEngine/TxnReminderEngine.h"
#include "platform/windows/Heaps.h"
#include "src/foundation/Json.h"
#include "standin/control/Calls.h"
#include "standin/control/Log.h"
#include "standin/control/ReminderEngine.h"

#include <cstdint>
#include <string>

inline std::string FreshEngineAndText(const std::uint8_t* data, std::size_t size)
{
    standin::StopJournalling();
    standin::The<standin::ReminderEngine>() = {};
    standin::The<standin::Log>().lines.clear();
    return TextOf(data, size);
}

// The id that an export handed out, freed: digits with at most a leading minus.
inline std::string TakeId(char* id)
{
    Require(id != nullptr);
    const std::string text = id;
    LocalFree(id);
    const auto digits = text.find_first_not_of('-');
    Require(digits <= 1 && digits < text.size() && text.find_first_not_of("0123456789", digits) == text.npos);
    return text;
}

// A document that an export handed out parses, and has the one member.
inline boost::property_tree::ptree TakeDocument(char* text, const char* member)
{
    Require(text != nullptr);
    const std::string document = text;
    LocalFree(text);
    const auto tree = ReadJson(document);
    Require(tree.size() == 1 && tree.count(member) == 1);
    return tree.get_child(member);
}
