#pragma once

// The host's backup of the open company file. The arguments are the host's own; `done` is set when the copy was
// written. True when the backup ran to its end.
bool DoBackup(int mode, unsigned char* done, int prompt, const char* folder, int helpId, int format, int verify,
              bool quiet, const char* name, bool keepOpen, bool schedule, int accessPoint);
