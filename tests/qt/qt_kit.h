#pragma once
// The kit of a test of the Qt frontend.
#include "kit/qt/qt_frontend.h"
#include "shell/registry.h"

namespace zoq {

// A fresh drives folder and a kit on the Qt frontend with the tests' fixed clock,
// installed; returns the frontend, which the kit owns.
QtFrontend* install_qt_kit();

// Every module registered, once for the run: a test takes a copy, as fresh as one it
// registers itself, where registering them all again for each test was a fifteenth of a
// results shard's time.
const Registry& all_modules_registered();

}  // namespace zoq
