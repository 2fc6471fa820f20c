// The company moves to the online edition. The migration window runs the checks before the move and fixes what one
// of them found, exports the metadata and the accounting data, and uploads with the silent analytics opt-in. Then a
// batch migration is in progress: the host warns before closing, the user closes all the same, and a hidden, empty
// heartbeat file is left in the batch migration's folder.

#include "platform/windows/Files.h"
#include "platform/windows/Heaps.h"
#include "runner/Scenario.h"
#include "standin/control/Commands.h"
#include "standin/control/Configuration.h"
#include "standin/control/Files.h"
#include "standin/control/Forms.h"
#include "standin/control/Preferences.h"
#include "standin/control/Resources.h"
#include "standin/control/Tracking.h"
#include "tessara/setup.h"

using namespace runner;
using namespace standin;

namespace {

constexpr unsigned int kDuplicateNames = 12;
constexpr const char* kHeartbeat = "C:\\Users\\Ada\\AppData\\Local\\Pellion\\BatchMigration\\34\\heartbeat";

std::string Taken(char* text)
{
    std::string copy = text ? text : "<null>";
    LocalFree(text);
    return copy;
}

void CheckAndFix()
{
    Say("Readiness before: " + Taken(BRIDGE(GetPreMigrationReadinessJson)("full", nullptr)));
    Require(!BRIDGE(IsPreMigrationTaskMarkedDone)(kDuplicateNames), "the duplicate names still to be fixed");
    Say("Fix: " + Taken(BRIDGE(PerformFixAction)(kDuplicateNames, "rename")));
    Require(BRIDGE(PerformFullPreMigrationFix)(kDuplicateNames), "the full fix");
    Require(BRIDGE(IsPreMigrationTaskMarkedDone)(kDuplicateNames), "the fixed task marked done");
    const std::string completed = Taken(BRIDGE(GetPreMigrationCompletedTaskDataJson)(kDuplicateNames));
    Require(completed == "{\"task\":\"12\",\"done\":\"true\"}", "the task's data as done");
    Say("Completed task: " + completed);
}

void Export()
{
    const std::string metadata = Taken(BRIDGE(BMExportMetadata)("{\"company\":\"Caf\xE9 Lumi\xE8re\"}"));
    Require(metadata == "metadata saved:{\"company\":\"Caf\xE9 Lumi\xE8re\"}", "the metadata passed on whole");
    const std::string accounting = Taken(BRIDGE(BMExportAccountingData)());
    Require(!accounting.empty() && accounting != "<null>", "the accounting data's file");
    PrintTable({"export", "library's answer"}, {{"metadata", metadata}, {"accounting data", accounting}});
}

void Upload()
{
    SetSwitch("AnalyticsOptin", "DTMDoSilentOptIn");
    Script("ExportMorvDT2NimbraV2", 1, {"success", "4711"});
    const std::string result = Taken(BRIDGE(UploadMorvDataToNimbra)("realm-9", "mode=batch", "token", "ticket"));
    Require(result == "success&companyID=4711", "the upload's status and online company");
    Require(CommandTextsRun() == Texts{"morvw:doSilentOptIn"}, "the silent opt-in before the upload");
    Require(CompanyPreference("ISDATAMIGRATEDTONIMBRA") == "true", "the company file told of the move");
    Say("Upload: " + result + "; the company file now says it migrated.");
}

void CloseDuringBatch()
{
    The<StringResources>().texts[{4700, 268}] = "A batch migration is running. Close anyway?";
    MakeFolder("C:\\Users\\Ada\\AppData\\Local\\Pellion\\BatchMigration\\34");
    BRIDGE(SetBatchMigrationV2ExpId)("batch-17");
    SetSwitch("BulkMigration", "EnableMorvCloseWarning");
    Require(BRIDGE(GetBatchMigrationV2InProgress)(), "a batch migration in progress");

    bool flag = true;
    Require(BRIDGE(BatchMigrationV2CloseCheck)(&flag), "the host to close once the user confirms");
    Require(!flag && !ShownMessages().empty(), "the warning shown");
    Say("The host warned: \"" + ShownMessages().back().text + "\"");
    const DWORD attributes = GetFileAttributesA(kHeartbeat);
    Require(FileContent(kHeartbeat) == "" && attributes != INVALID_FILE_ATTRIBUTES &&
                (attributes & FILE_ATTRIBUTE_HIDDEN),
            "a hidden, empty heartbeat file");
    Say(std::string("Heartbeat left, hidden and empty: ") + kHeartbeat);
    PrintTable({"usage event"}, [] {
        std::vector<Texts> rows;
        for (const std::string& text : UsageTexts(242))
            rows.push_back({text});
        return rows;
    }());
}

void PlayMigration()
{
    CheckAndFix();
    Export();
    Upload();
    CloseDuringBatch();
}

const Scenario kMigration("migration", PlayMigration);

} // namespace
