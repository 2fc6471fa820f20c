#pragma once

// The migration exports log every failure in one shape: the family of the failure, the export's name, whether it is
// severe, and what failed. The texts are literals, so that each stands whole where it is logged.

#include "src/foundation/Guard.h"

#define MIGRATION_TEXT(family, method, severity, ending)                                                               \
    family "MethodName=" method ", Severe_Error=" severity ", Error_Message=MorvDT2NimbraBridge : " ending

// One text for a standard exception, whose own text may fill the last "%s", and one for any other.
#define MIGRATION_COMPLAINT(family, method, severity, otherwise, standard)                                             \
    Complaint(LogFormat(MIGRATION_TEXT(family, method, severity, standard)),                                           \
              MIGRATION_TEXT(family, method, severity, otherwise))

#define BULK_MIGRATION_FAILURE(method, otherwise, standard)                                                            \
    MIGRATION_COMPLAINT("BulkMigration::Error - ", #method, "True", otherwise, standard)

#define DESKTOP_MIGRATION_FAILURE(method, severity, otherwise, standard)                                               \
    MIGRATION_COMPLAINT("DesktopMigration::Error - ", #method, severity, otherwise, standard)
