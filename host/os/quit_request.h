#pragma once
// Requests from outside to end the program (an interrupt from the terminal, a termination request
// from the system or a service manager, a closed terminal). Once the handlers are installed such a
// request is recorded instead of ending the process at once, so that the main loop can finish its
// frame and shut the engine down in order. A second request of the same kind ends the process the
// ordinary way, so that a program that stopped polling can still be interrupted.

namespace host {

// Installs the handlers (interrupt, termination, hang-up); calling it again re-arms them.
void InstallQuitRequestHandlers();
// True once a quit was requested, from outside or by RequestQuit.
bool QuitRequested();
// Records a quit request from inside the program.
void RequestQuit();
// Forgets the request (a new run of the main loop, tests).
void ClearQuitRequest();

}  // namespace host
