#pragma once

// The note, among the current user's preferences, that the company file's tokens of the older scheme were handed over.

inline constexpr const char* kMigratedFromOAuth1 = "MIGRATEDFROMOAUTH1";

// True only for a stored "true", in that case.
bool MigrationRecorded();
