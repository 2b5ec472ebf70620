#pragma once
// Lets the writers that take an XQTEXT_SINK (JSON text, Base64, field-list text, gzip output)
// append to an XQSTRING builder.

#include <cstdint>

#include "engine/base/support/text_sink.h"

class XQSTRING;

class XQSTRING_SINK : public XQTEXT_SINK {
public:
    explicit XQSTRING_SINK(XQSTRING* builder) : m_builder(builder) {}
    virtual ~XQSTRING_SINK() = default;

protected:
    void Overflow(const char* data, uint64_t length) override;

private:
    XQSTRING* m_builder;
};
