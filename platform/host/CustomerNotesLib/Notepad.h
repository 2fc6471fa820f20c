#pragma once

// The host's notepad of a name, where the user reads the name's notes and writes a new one. The notes are records of
// the data-query engine's kind 133: field 0x85038F is a note's number, 0x85051D the record number of its name.

#include "platform/host/ListsLib/CName.h"

inline constexpr unsigned int kNoteRecords = 133;
inline constexpr unsigned int kNoteNumberField = 0x85038F;
inline constexpr unsigned int kNoteNameField = 0x85051D;

enum class NotepadType : int
{
    Name = 0,
};

// Opens it over `window`; a note that the user writes gets the number `newNoteNumber`.
void Notepad(HWND window, NotepadType type, const CName& name, bool editable, LONG newNoteNumber, int page,
             int options);
