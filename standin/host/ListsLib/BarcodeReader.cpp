#include "platform/host/ListsLib/BarcodeReader.h"

#include "standin/control/Calls.h"
#include "standin/control/Preferences.h"

using namespace standin;

// There is a reader unless a test takes it away.
BarcodeReader* BarcodeReader::GetInstance()
{
    static BarcodeReader reader;
    return Ask("BarcodeReader::GetInstance").Or(true, false) ? &reader : nullptr;
}

bool BarcodeReader::GetBarcodesAreOnPreference() const
{
    Record("BarcodeReader::GetBarcodesAreOnPreference");
    return Pref("BarcodesOn").As<bool>();
}
