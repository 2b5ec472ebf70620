#pragma once
// World-space overlays: overlays placed at a point of the court (fans gained, and the like). Each
// registers itself in one global list when it is built, at most WORLD_SPACE_OVERLAY_LIMIT at a
// time in the order they were built, and leaves it when destroyed. The director asks them about
// their state and hands them values and positions by their 32-bit ids; the presentation updates
// them once a frame.

#include <cstdint>

#include "engine/base/typeid/base_class.h"

inline constexpr int32_t WORLD_SPACE_OVERLAY_LIMIT = 10;

class WORLD_SPACE_OVERLAY : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(WORLD_SPACE_OVERLAY, "WORLD_SPACE_OVERLAY", XQ_UNREFLECTED, ::XQBASECLASS);

    // Registers the overlay unless the list already holds the limit.
    explicit WORLD_SPACE_OVERLAY(uint32_t id = 0);
    ~WORLD_SPACE_OVERLAY() override;
    WORLD_SPACE_OVERLAY(const WORLD_SPACE_OVERLAY&) = delete;
    WORLD_SPACE_OVERLAY& operator=(const WORLD_SPACE_OVERLAY&) = delete;

    uint32_t Id() const { return id_; }
    bool IsRegistered() const;

    // The overlay's answer to a director condition (0 by default).
    virtual uint64_t QueryState() const { return 0; }
    virtual void SetValue(uint32_t value) { (void)value; }
    virtual void SetWorldPosition(float x, float y, float z) { (void)x, (void)y, (void)z; }
    virtual void Update(float frameTime) { (void)frameTime; }

private:
    uint32_t id_;
};

// The first registered overlay with `id` answers; 0 when none has it.
uint64_t WorldSpaceOverlay_Query(uint32_t id);
// Hands a value or a world position to the first registered overlay with `id`; nothing when none.
void WorldSpaceOverlay_SetValue(uint32_t id, uint32_t value);
void WorldSpaceOverlay_SetPosition(uint32_t id, float x, float y, float z);
// Updates every registered overlay in list order.
void WorldSpaceOverlay_UpdateAll(float frameTime);
// Number of registered overlays.
int32_t WorldSpaceOverlay_Count();
