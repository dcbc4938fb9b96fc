#pragma once
// The kit of a test of the Qt frontend.
#include "kit/qt/qt_frontend.h"

namespace zoq {

// A fresh drives folder and a kit on the Qt frontend with the tests' fixed clock,
// installed; returns the frontend, which the kit owns.
QtFrontend* install_qt_kit();

}  // namespace zoq
