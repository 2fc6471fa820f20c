// A module's records in the message database are alternatives: the first whose condition the host's evaluator
// accepts, and whose data reads, makes the tile.

#include "src/customers/services/DuziVaduParser.h"

#include "platform/host/ConfigEngineLib/IConditionEvaluator.h"
#include "src/foundation/Guard.h"
#include "src/foundation/messages/MessageReader.h"
#include "src/foundation/xml/HostXml.h"

namespace {

constexpr const char* kRoot = "DUZIVADU";

void ReportFailure(const Failure& failure)
{
    if (failure.IsCom())
        LogError("Unrecoverable Error: Error in duzivadumgr file, ReadDuzivaduSvcModuleData function");
    else
        LogError("Unrecoverable Error: Error in duzivadumgr file, readDuzivaduSvcModuleData function");
}

bool ConditionHolds(AppFW::IConditionEvaluator& evaluator, const MessageRecord& record)
{
    bool holds = false;
    evaluator.Evaluate(record.Condition().c_str(), holds);
    return holds;
}

// A missing entry is an empty element.
std::string Entry(const KeyValueList& entries, const char* key)
{
    const char* value = FindBstrKeyedEntry(entries, key, true);
    return value ? value : "";
}

} // namespace

bool DuziVaduParser::ReadDuzivaduSvcModuleData(const char* moduleName, std::string& tile)
{
    bool found = false;
    Guarded(ReportFailure, [&] {
        const MessageRecords records(moduleName, "", IMessageDatabase::kConditionalLimit, kRoot);
        AppFW::IConditionEvaluator* evaluator = AppFW::IConditionEvaluator::Find();
        if (!evaluator)
            return;
        for (const MessageRecord& record : records)
        {
            if (!ConditionHolds(*evaluator, record))
                continue;
            const std::optional<KeyValueList> entries = record.Attributes();
            if (!entries)
                continue;
            const std::string icon = Entry(*entries, "iconsource");
            const std::string description = Entry(*entries, "text");
            const std::string subscribed = Entry(*entries, "subscribed");
            const std::string title = record.Value();
            const std::string action = record.Action();
            CMorvXMLBuilder builder;
            WriteAggregate(builder, kRoot, [&] {
                builder.AddStringElement("Subscribed", subscribed);
                builder.AddStringElement("Iconsource", icon);
                builder.AddStringElement("Description", description);
                builder.AddStringElement("Title", title);
                builder.AddStringElement("Action", action);
            });
            tile = TextOf(builder);
            found = true;
            return;
        }
    });
    return found;
}
