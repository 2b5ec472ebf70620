#pragma once
// The process exit routine: runs once, marks the boot record as exiting, calls its exit
// callbacks, flushes the run-time streams and ends the process with the record's exit code.

[[noreturn]] void XQBoot_ExitProcess();
