#pragma once
// Signals to an attached debugger.

namespace host {

// True when a debugger (tracer) is attached to the process.
bool DebuggerAttached();
// Stops in the attached debugger; does nothing when none is attached.
void BreakIfDebuggerAttached();

}  // namespace host
