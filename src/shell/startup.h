#pragma once

// Settings of the whole process, made once before the first window opens.
// A save that meets the file-size limit must fail and be reported, not end
// the program with every unsaved edit: SIGXFSZ is ignored.
void prepareProcess();
