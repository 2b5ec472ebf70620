#pragma once
// Reflection registrations of the game library's types: one registration group, added before
// start-up runs the registrations (XQReflection_RunRegistrations).

// Adds this library's registration group; adding it twice does nothing.
void Gamelib_AddReflectionGroup();

// The registration functions of the group, in order.
void Gamelib_RegisterAnimationTypesTypes();
