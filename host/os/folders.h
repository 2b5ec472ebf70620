#pragma once
// Folder creation along a path.

namespace host {

// Creates every folder prefix of the path that ends before a '/' or '\' (not one that follows a
// ':'), and with `whole` the path itself. True when the last folder exists afterwards.
bool CreateFolderPath(const char* path, bool whole);

}  // namespace host
