#include "engine/base/file/file_start.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <new>

#include "engine/base/featurecode/feature_codes.h"
#include "engine/base/file/file.h"
#include "engine/base/file/file_support.h"
#include "engine/base/system/system.h"
#include "host/os/folders.h"
#include "host/os/os.h"

namespace {

constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr uint32_t kConsumer = XQSYSTEM_ENVIRONMENT_CONSUMER;
constexpr uint32_t kDevelopment = XQSYSTEM_ENVIRONMENT_DEVELOPMENT;
constexpr uint32_t kAlreadyExists = 0xCCFD661Au;

// Devices made once for the process and kept until it ends.
XQFILE_FOLDER_DEVICE* MakeDevice(unsigned char* memory, std::atomic<int>* made, const char* folder) {
    if (made->exchange(1) != 0) return nullptr;
    host::CreateFolderPath(folder, true);
    return new (memory) XQFILE_FOLDER_DEVICE(folder);
}

const char* TempFolder() {
    const char* folder = XQSystem()->TempDirectory;
    return folder != nullptr && folder[0] != 0 ? folder : "/tmp/";
}

uint32_t CreateContentDevice(XQFILE* files, int) {
    alignas(XQFILE_FOLDER_DEVICE) static unsigned char memory[sizeof(XQFILE_FOLDER_DEVICE)];
    static std::atomic<int> made{0};
    char folder[1024];
    char base[768];
    if (host::GetEnvironment("XDG_DATA_HOME", base, sizeof base) > 0)
        std::snprintf(folder, sizeof folder, "%s/fullcourt/PLS/", base);
    else if (host::GetEnvironment("HOME", base, sizeof base) > 0)
        std::snprintf(folder, sizeof folder, "%s/.local/share/fullcourt/PLS/", base);
    else
        std::snprintf(folder, sizeof folder, "%sfullcourt/PLS/", TempFolder());
    XQFILE_FOLDER_DEVICE* device = MakeDevice(memory, &made, folder);
    if (device == nullptr) return kAlreadyExists;
    device->SetNamePrefix("PLS:");
    files->RegisterDevice(device);
    return kSuccess;
}

uint32_t RegisterConsumerDevices(XQFILE* files) {
    alignas(XQFILE_FOLDER_DEVICE) static unsigned char tmpMemory[sizeof(XQFILE_FOLDER_DEVICE)];
    alignas(XQFILE_FOLDER_DEVICE) static unsigned char debugMemory[sizeof(XQFILE_FOLDER_DEVICE)];
    static std::atomic<int> tmpMade{0};
    static std::atomic<int> debugMade{0};
    char folder[1024];
    std::snprintf(folder, sizeof folder, "%sfullcourt/", TempFolder());
    if (XQFILE_FOLDER_DEVICE* tmp = MakeDevice(tmpMemory, &tmpMade, folder)) {
        tmp->SetNamePrefix("TMP:");
        files->RegisterDevice(tmp);
    }
    // "DEBUG:" is the same folder as "TMP:" for players.
    if (XQFILE_FOLDER_DEVICE* debug = MakeDevice(debugMemory, &debugMade, folder)) {
        debug->SetNamePrefix("DEBUG:");
        files->RegisterDevice(debug);
    }
    return kSuccess;
}

uint32_t RegisterDevelopmentDevices(XQFILE* files, int) {
    alignas(XQFILE_FOLDER_DEVICE) static unsigned char memory[sizeof(XQFILE_FOLDER_DEVICE)];
    static std::atomic<int> made{0};
    XQSYSTEM* system = XQSystem();
    const char* directory = system->ProgramDirectory != nullptr ? system->ProgramDirectory : ".";
    const char* build = system->ExecutableName != nullptr ? system->ExecutableName : "fullcourt";
    char folder[1024];
    std::snprintf(folder, sizeof folder, "%s/../DEBUG/%s/", directory, build);
    if (XQFILE_FOLDER_DEVICE* debug = MakeDevice(memory, &made, folder)) {
        debug->SetNamePrefix("DEBUG:");
        files->RegisterDevice(debug);
    }
    return kSuccess;
}

uint32_t LoadOverrides(XQFILE* files) {
    uint32_t result = 0;
    return XQFEATURECODES::GetInstance()->LoadOverrides(&result, files);
}

}  // namespace

const XQFILE_START_HOOKS* XQFile_DefaultStartHooks() {
    static const XQFILE_START_HOOKS hooks = [] {
        XQFILE_START_HOOKS h;
        h.createContentDevice = &CreateContentDevice;
        h.registerConsumerDevices = &RegisterConsumerDevices;
        h.registerDevelopmentDevices = &RegisterDevelopmentDevices;
        h.loadOverrides = &LoadOverrides;
        return h;
    }();
    return &hooks;
}

uint32_t XQFile_Start(XQFILE* files, XQFILE_START_STATE* state, const XQFILE_START_HOOKS* hooks) {
    if (files == nullptr || state == nullptr || hooks == nullptr) return XQFILE_NULL;
    state->developmentFallback = 0;
    state->networkDebugDevice = 0;
    state->contentDevice = 0;
    state->storageFailed = 0;
    if (hooks->gameStart != nullptr) hooks->gameStart(state);
    if (hooks->createContentDevice != nullptr) hooks->createContentDevice(files, state->contentDevice);
    uint32_t mode = state->buildMode;
    if (mode == 0 || mode == kConsumer) {
        uint32_t registered =
            hooks->registerConsumerDevices != nullptr ? hooks->registerConsumerDevices(files) : kSuccess;
        if (registered == kSuccess) return kSuccess;
        // Consumer devices could not be set up: carry on as a development build.
        state->buildMode = mode = kDevelopment;
        state->developmentFallback = 1;
    }
    if (mode == kDevelopment) {
        if (hooks->registerDevelopmentDevices != nullptr)
            hooks->registerDevelopmentDevices(files, state->networkDebugDevice);
        if (hooks->loadOverrides != nullptr) hooks->loadOverrides(files);
    }
    return kSuccess;
}
