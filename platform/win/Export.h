#pragma once
// Marks a function a module exports by name. Modules are built with hidden visibility, and
// their version script lists exactly these names.
#define MODULE_EXPORT extern "C" __attribute__((visibility("default")))
