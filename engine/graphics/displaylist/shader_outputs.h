#pragma once
// Resources that shaders write (unordered-access outputs) take part in the list's state tracking
// like targets do: each bound output becomes a view of a transition group, in unordered-access
// state while the group runs and back in its kind's initial state after it.

#include <cstdint>

struct XQDISPLAYLIST;
struct XQBINDING_STATE;

// Adds a group view for each output binding (the bindings of an effect's unordered-access
// parameters, as its slots resolve them; a binding without a texture adds nothing): keep load
// action with an explicit end state, during state 2, after state the resource kind's initial
// state, the binding's mips (first mip to its last-mip clamp) and its slices sampled as an array,
// and the block-format view of block-compressed resources. The views go to the open transition
// group, or, with none open, to a group opened for them (as default-group views).
void XQDisplayList_BindShaderOutputs(XQDISPLAYLIST* list, const XQBINDING_STATE* const* outputs, uint32_t count);
