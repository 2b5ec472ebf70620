#pragma once
// The id of a prop manager: 1 to 767 for a manager handed out, -1 for none.

#include <cstdint>

struct PROP_MANAGER_ID {
    uint32_t IDValue = 0xFFFFFFFFu;
};
