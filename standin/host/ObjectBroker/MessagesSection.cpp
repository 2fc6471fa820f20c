#include "standin/control/CompanyFile.h"
#include "standin/control/Messages.h"

namespace standin {
namespace {

const CompanySection kMessages("messages", kFeaturesOrder, [](const JsonNode& messages) {
    for (const JsonNode& row : messages.Items())
    {
        AddMessage({.context = row["context"].Text(),
                    .filter = row["filter"].Text(""),
                    .name = row["name"].Text(""),
                    .title = row["title"].Text(""),
                    .action = row["action"].Text(""),
                    .data = row["data"].Text(""),
                    .value = row["value"].Text(""),
                    .condition = row["condition"].Text("")});
    }
});

} // namespace
} // namespace standin
