#include "platform/host/CustomerNotesLib/Notepad.h"

#include "standin/control/Calls.h"
#include "standin/control/CustomerNotes.h"
#include "standin/host/ToolsLib/QueryTables.h"

using namespace standin;

namespace {

QueryTable NoteRecords()
{
    return {.columns = {{kNoteNumberField & 0xFFFF, QueryType::Integer}, {kNoteNameField & 0xFFFF, QueryType::Integer}},
            .rows = [](const QueryRowSink& sink) {
                for (const CustomerNotes::Note& note : The<CustomerNotes>().notes)
                {
                    const QueryValue row[] = {std::int64_t{note.number}, std::int64_t{note.name}};
                    sink(row);
                }
            }};
}

const bool registered = (RegisterQueryTable(kNoteRecords, NoteRecords()), true);

} // namespace

void Notepad(HWND window, NotepadType type, const CName& name, bool editable, LONG newNoteNumber, int page, int options)
{
    Record("Notepad", window, type, name.GetRecNum(), editable, newNoteNumber, page, options);
    auto& notes = The<CustomerNotes>();
    if (editable && !notes.nextText.empty())
        notes.notes.push_back({name.GetRecNum(), newNoteNumber, notes.nextText});
}
