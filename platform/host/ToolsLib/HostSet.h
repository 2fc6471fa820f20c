#pragma once

// The host's sets of fixed-size elements.

#include "platform/windows/Types.h"

struct SetTag;

// Null when it cannot be made.
SetTag* SetCreate(int elementSize, int growBy);
// Copies elementSize bytes of the element in.
HRESULT SetAddElem(SetTag* set, const void* element);
int SetCount(const SetTag* set);
// The element at the index, from 0; null beyond the last.
const void* SetElemAt(const SetTag* set, int index);
void SetDestroy(SetTag* set);
