#pragma once

// The managed utility that finds and describes company files.
class CFSearchUtility
{
public:
    // Notes of the open company file that its data has moved to the online edition.
    static void SetCompanyFileMigrationStatus(bool migrated);
};
