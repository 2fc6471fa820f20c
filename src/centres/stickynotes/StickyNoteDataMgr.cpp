// The sticky note: a window over the host's main client area, whose text is not kept anywhere yet.

#include "tessara/centres/StickyNoteDataMgr.h"

#include "platform/host/AppServicesLib/ApplicationCDS.h"
#include "platform/interop/StickyNote.h"
#include "platform/windows/Windows.h"
#include "src/foundation/Text.h"
#include "src/setup/SetUpTasksCommands.h"
#include "tessara/centres.h"

namespace {

constexpr const char* kNote = "TBD";

void OnStickyNoteLoadDataCommandEvent()
{
    StickyNoteDataMgr::LoadNote();
}

void OnStickyNoteSetPosition()
{
    StickyNoteDataMgr::SetPosition();
}

} // namespace

void StickyNoteDataMgr::InitViewModelEvents()
{
    StickyNoteViewModelEventWrapper();
}

void StickyNoteDataMgr::LoadNote()
{
    StickyNoteViewModel().SetNote(ToBstr(kNote).Get());
}

void StickyNoteDataMgr::SetPosition()
{
    RECT client{};
    if (!GetWindowRect(GetMorvClientWind(), &client))
        return;
    StickyNoteViewModel().SetInitPosition(client.top, client.left, client.Width(), client.Height());
}

TESSARA_EXPORT HWND LaunchStickyNoteUI(HWND parent, int x, int y, int width, int height)
{
    RegisterForExecuteMorvCommandStickyNote(OnExecuteMorvCommand);
    RegisterForStickyNoteLoadDataCommandEvent(OnStickyNoteLoadDataCommandEvent);
    RegisterForStickyNoteSetPosition(OnStickyNoteSetPosition);
    StickyNoteDataMgr::InitViewModelEvents();
    return StickyNoteWindow::Launch(parent, x, y, width, height);
}

void StickyNoteDataMgr::UpdateViewModel() {}
