#pragma once

// A row of bits, numbered from 0, as the host marks a choice of list records by record number.

struct BitMapTag;

// A new bit map of that many bits, all clear; the caller frees it with FreeBitMap. Null when there is no memory.
BitMapTag* InitBitMap(int bits);
// Does nothing for null.
void FreeBitMap(BitMapTag* bits);
int GetBitMapSize(const BitMapTag* bits);
// False for a bit beyond the end.
bool GetBitN(const BitMapTag* bits, int n);
