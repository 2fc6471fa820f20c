#pragma once

// Records in the company's audit trail that the company file at that path was backed up.
void AuditTrailSave_BackupCompanyFile(const char* path);
