#pragma once
// A process-wide unique identity: the address of a one-byte block that is allocated once and
// never freed, so no other object of the process can have it.

const void* XQUniqueToken();
