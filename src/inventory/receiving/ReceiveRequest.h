#pragma once

// The request of the purchase-order screen to receive some of an order's lines:
//
//     {"51":{"Qty":"2","Bin":7,"SerialNum":"A1,A2"},"52":{"Qty":"1","Bin":"8","SerialNum":""}}
//
// A member a line, named by the line's id; a name that is not a number is line 0.

#include "src/foundation/Text.h"

#include <cstdint>
#include <map>
#include <string>

struct ReceiveLineEntry
{
    std::string SerialNum; // passed to the host as it stands
    int Bin = 0;           // the record number of a bin or site
    std::string Qty;       // in the unit of the order's line
};

// By line id. Of two members with one id, the first counts.
using ReceiveRequest = std::map<std::int32_t, ReceiveLineEntry>;

// Throws a std::exception for text that is not JSON, a line without "Qty", "Bin" or "SerialNum", and a "Bin" that is
// not an integer (a number, or a text of one). Other members of a line are ignored.
ReceiveRequest ReadReceiveRequest(TextView json);
