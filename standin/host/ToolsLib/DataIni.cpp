/*
 * Joins the configured data directory and a file name with nothing between them, so the directory
 * must bring its own trailing separator.
 */
#include "platform/host/ToolsLib/DataIni.h"

#include "standin/control/Calls.h"
#include "standin/control/Configuration.h"

using namespace standin;

const char* GetMorvDataIniFileName()
{
    return "morvw.ini";
}

Util::TString GetMorvDataIniFilePath(const char* fileName)
{
    Record("GetMorvDataIniFilePath", fileName);
    return Util::TString(The<Installation>().dataDirectory) + fileName;
}
