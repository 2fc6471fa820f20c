// Programs that reach the host through its SDK know a list element by a list id: its exportable id in hexadecimal and
// a second number of its own, "1A-5". Only the exportable id leads back to the record.

#include "src/foundation/Guard.h"
#include "src/foundation/ListElements.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/foundation.h"

#include <cstdio>

namespace {

// The level at which a missing list is reported.
constexpr Util::LogKind kMissingList{6, 5};

} // namespace

TESSARA_EXPORT int GetInternalRecNumFromListID(const char* listId, EdListTag* list)
{
    int recNum = 0;
    Guarded("SDK Bridge::GetInternalRecNumFromListID() Error in GetInternalRecNumFromListID", [&] {
        std::vector<Util::TString> parts;
        const int numTokens = TokenizeTString(listId, "-", parts);
        if (!Verify(numTokens == 2, "numTokens == 2"))
            return LogError("SDK Bridge::GetInternalRecNumFromListID() - Incorrect format.");
        if (!Verify(list != nullptr, "pEdList != NULL"))
            return LogError("SDK Bridge::GetInternalRecNumFromListID() - NULL value for pEdList.");
        // The host's long is 32 bits; the pattern reads the id as the SDK writes it.
        unsigned long exportableId = 0;
        long second = 0;
        std::sscanf(listId, "%lX-%ld", &exportableId, &second);
        CAbstractEdListElement::ExportableIDToRecNum(list, static_cast<ULONG>(exportableId), recNum, true);
    });
    return recNum;
}

TESSARA_EXPORT char* GetListIDFromInternalRecNum(int recNum, EdListTag* list)
{
    if (!Verify(list != nullptr, "pEdList != NULL"))
    {
        Log(kMissingList, "GetListIDFromInternalRecNum - NULL value for pEdList.");
        return nullptr;
    }
    return Guarded<char*>(nullptr, "SDK Bridge::GetListIDFromInternalRecNum() Error in GetListIDFromInternalRecNum",
                          [&] {
                              LentElement element = BorrowElement(list, recNum);
                              if (!element)
                                  throw std::runtime_error("the list lent no element");
                              // The SDK's id is written as the element gives it, 0 when it cannot be read.
                              ULONG exportableId = 0;
                              element->GetExportableID(exportableId);
                              const LONG second = element->GetCreationStamp();
                              element.Reset();
                              return LocalCopy(Formatted("%lX-%ld", exportableId, second));
                          });
}
