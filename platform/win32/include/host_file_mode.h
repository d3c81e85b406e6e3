// A copy of a program stays a program. Windows runs a file for what it is;
// this host runs it only with its permission to run, which a file written
// through streams never gets. The installer's copy engine calls this for
// each destination it creates.
#ifndef VORTALINE_HOST_FILE_MODE_H
#define VORTALINE_HOST_FILE_MODE_H

// Both are Windows paths, resolved by hostPath. Whoever may read the copy may
// run it where the source may be run; nothing else changes, and nothing
// happens when either file is missing. On Windows there is nothing to do.
void copyRunPermission(const char* sourcePath, const char* copyPath);

#endif
