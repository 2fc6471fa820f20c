#pragma once

// The host's reader of item barcodes, made when the company opens. It may be absent.

class BarcodeReader
{
public:
    // Null when there is no reader.
    static BarcodeReader* GetInstance();

    // Whether the company scans and shows items' barcodes.
    bool GetBarcodesAreOnPreference() const;
};
