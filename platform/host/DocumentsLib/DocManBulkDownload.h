#pragma once

// The host's download of every online document into local storage.
class DocManBulkDownload
{
public:
    static DocManBulkDownload* GetInstance();

    bool IsMigrationPaused() const;
};
