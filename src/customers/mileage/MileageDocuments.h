#pragma once

// The documents of the mileage window's lists and snapshot. Each is a tree whose root holds one member, the reply
// key, whose object holds the payload, "Success" and "ErrorCode". A builder catches its own failures and always gives
// a whole document.

#include "platform/windows/Types.h"

#include <boost/property_tree/ptree.hpp>

using MileageDocument = boost::property_tree::ptree;

MileageDocument getClassesPt();
MileageDocument getItemsPt();
MileageDocument getUsersPt(LONG userList);
MileageDocument getVehiclesPt();
MileageDocument getItemsListPt();
// Either date null runs no query.
MileageDocument getSnapshotPt(const char* beginDate, const char* endDate);

// True when the remote configuration asks for the snapshot query without partitions. The first read that completes
// holds for the rest of the process.
bool isSnapshotPartitionQueryDisabled();

// The document as the window reads it: compact JSON and a line feed, freed with LocalFree.
char* MileageReplyText(const MileageDocument& document);
