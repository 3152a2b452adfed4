/*
 * Hands out copies of colours that were stored before main began.
 */
#pragma once

#include "orvane/graphics/color.hpp"

namespace colorprobe {
orvane::Color whiteSeenAtStartup();
orvane::Color cyanSeenAtStartup();
orvane::Color whiteConstantInitialised();
} // namespace colorprobe
