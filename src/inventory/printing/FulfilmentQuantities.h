#pragma once

// The fulfilment windows' quantities to fulfil, as JSON texts of one sales order or of several.

#include "platform/host/FeatureServicesLib/SOFulfillWksDM.h"
#include "src/foundation/Text.h"

// {"<line id>":"<quantity>",...}: each member adds its line to `out`, where a line already listed keeps its quantity.
// A name or quantity that is no number reads as 0, and so does a quantity that is an object or an array. A text that
// is not JSON is logged and adds nothing.
void ParseFulfilQtyJson(TextView json, SOFW::LineQuantities& out);

// A container of {"Item1":<order>,"Item2":{<lines, as above>}}: each entry adds its order to `out`, after any earlier
// entry of the same order. An entry without both members, or whose order is not a whole number, ends the reading: it
// is logged, and the entries before it stay.
void ParseSoVsItemVsFulfillQtyJson(TextView json, SOFW::OrderLineQuantities& out);
