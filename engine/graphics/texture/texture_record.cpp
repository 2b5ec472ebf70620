#include "engine/graphics/texture/texture_record.h"

XQTEXTURE::XQTEXTURE() { flags = XQTEXTURE_FLAG_UNINITIALISED; }

XQTEXTURE::~XQTEXTURE() = default;
