#pragma once

#include "src/secure/crypto/core/InfoHolder.h"
#include "src/secure/crypto/rsa/OaepPadding.h"

namespace Tessara::Crypto {

// Checks the parameters and records them for the type as an OaepRecord.
Status RecordOaepParameters(InfoHolder& holder, const InfoType& type, const OaepParameters& parameters);

// From and to the AlgorithmIdentifier of RSAES-OAEP. Decoded parameters point into the encoding.
Status DecodeOaepParameters(const ByteItem& encoding, OaepParameters& parameters);
Status EncodeOaepParameters(const OaepRecord& record, OwnedItem& encoding);

} // namespace Tessara::Crypto
