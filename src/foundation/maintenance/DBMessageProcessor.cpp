// The database layer asks for maintenance of the open company file from places where the work cannot start, so the
// request waits in the host's message loop and starts from there.

#include "platform/host/AppServicesLib/AppMsg.h"
#include "platform/host/DatabaseLib/DBManager.h"
#include "platform/interop/DatabaseMaintenance.h"
#include "src/foundation/Log.h"
#include "src/foundation/Text.h"
#include "tessara/foundation.h"

#include <new>

namespace {

constexpr std::string_view kSearchIndexing = "DOINDEXING";
constexpr std::string_view kAdrRun = "DOADR";
constexpr std::size_t kTextCapacity = 1024;

class DBMsgCallbackAppMsg final : public AppMsg
{
public:
    DBMsgCallbackAppMsg(BYTE kind, WORD size, const char* message) : m_kind(kind), m_size(size)
    {
        if (size >= kTextCapacity)
            LogWarning({"Message size if greater than the max buffer size", __FILE__, __LINE__,
                        "DBMsgCallbackAppMsg::DBMsgCallbackAppMsg"});
        const std::size_t length =
            TextView(message).substr(0, std::min<std::size_t>(size, kTextCapacity - 1)).copy(m_text, kTextCapacity - 1);
        m_text[length] = '\0';
    }

    // The database layer names the request by its first `size` characters, whatever their case; indexing is asked
    // about first, so a short size may mean indexing when the whole text does not.
    void ProcessMsg() override
    {
        const DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr();
        if (!file)
            return;
        const Util::TString path = file->GetFilePath();
        if (Asks(kSearchIndexing))
            SearchIndex().StartSearchIndexing(PathBstr(path).Get());
        else if (Asks(kAdrRun))
            ADRInterop().StartADR(PathBstr(path).Get());
    }

private:
    bool Asks(std::string_view keyword) const
    {
        return EqualsNoCase(TextView(m_text).substr(0, m_size), keyword.substr(0, m_size));
    }

    // The managed runs take no path as a null one.
    static Bstr PathBstr(const Util::TString& path) { return path.IsEmpty() ? Bstr() : ToBstr(path); }

    [[maybe_unused]] BYTE m_kind; // kept as the caller gave it
    WORD m_size;
    char m_text[kTextCapacity];
};

} // namespace

TESSARA_EXPORT void DBMessageHandler(BYTE kind, WORD size, char* message)
{
    // The host's loop owns the message from its construction; when it cannot be made, nothing waits.
    new (std::nothrow) DBMsgCallbackAppMsg(kind, size, message);
}
