#pragma once

// The names of the company file as the to-do window knows them.

#include "platform/host/ListsLib/CName.h"
#include "platform/interop/ToDoCenter.h"

#include <memory>

// Which fields an entity carries beyond the name and the id.
struct EntityFields
{
    bool fullName = false;
    bool phone = false;
    bool family = false; // the parent's id and the sub level
};

std::unique_ptr<ToDoMorvEntity> MakeToDoEntity(const CName& name, EntityFields fields);
