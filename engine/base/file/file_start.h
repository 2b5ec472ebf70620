#pragma once
// The storage start-up of the file system: which devices are brought up in which build mode.
// Consumer builds get "TMP:", "PLS:" (content kept between runs) and "DEBUG:" as the temporary
// folder; development builds get "DEBUG:" as the DEBUG folder beside the program, named after
// the build, and load the stored feature-code overrides. The steps that belong to the game and
// the platform layers are hooks; the defaults below use folders of the machine.

#include <cstdint>

class XQFILE;

struct XQFILE_START_STATE {
    // Status words cleared by the start (the last records a failed storage device).
    uint8_t developmentFallback = 0;
    uint8_t networkDebugDevice = 0;
    uint8_t contentDevice = 0;
    uint8_t storageFailed = 0;
    uint32_t buildMode = 0;  // CONSUMER, DEVELOPMENT or other (0 counts as CONSUMER)
};

struct XQFILE_START_HOOKS {
    // The game's start hook: may set the network-debug-device and content-device flags.
    void (*gameStart)(XQFILE_START_STATE* state) = nullptr;
    // Creates the "PLS:" content device; 0xCCFD661A when it already exists.
    uint32_t (*createContentDevice)(XQFILE* files, int contentDeviceFlag) = nullptr;
    uint32_t (*registerConsumerDevices)(XQFILE* files) = nullptr;
    uint32_t (*registerDevelopmentDevices)(XQFILE* files, int networkDebugDevice) = nullptr;
    // Loads the stored feature-code overrides.
    uint32_t (*loadOverrides)(XQFILE* files) = nullptr;
};

// Runs the start-up sequence; returns SUCCESS or the first failing step's result.
uint32_t XQFile_Start(XQFILE* files, XQFILE_START_STATE* state, const XQFILE_START_HOOKS* hooks);
// Hooks that use the machine's folders: "PLS:" under the user's data folder, "TMP:" in the
// temporary folder, and the feature-code registry for overrides.
const XQFILE_START_HOOKS* XQFile_DefaultStartHooks();
