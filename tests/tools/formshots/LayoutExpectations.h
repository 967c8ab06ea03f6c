#pragma once
// The layout rules over a form of the catalogue, less the exceptions the form's design keeps.
#include "tools/formshots/FormShot.h"

// Fails the test for every finding on the shot's form that the exceptions do not list, and for
// every exception of the form whose control shows and no longer breaks its rule.
void ExpectLayoutKept(const formshots::FormShot& shot);
