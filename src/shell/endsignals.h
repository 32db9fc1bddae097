#pragma once
// SIGTERM (a kill, a shutdown), SIGHUP (a closed terminal) and SIGINT
// (Ctrl+C) end the program cleanly: unsaved changes go into the recovery
// copy first. The signal handler only writes a byte into a pipe; the event
// loop reads it and does the work.
void endCleanlyOnSignals();
