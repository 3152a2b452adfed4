#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace fuzz {

// OpenAL Soft plays into its null output, so the sound targets need no sound device and write no
// file. Must run before the first sound object is made.
inline void silentOpenAl() {
    const auto config = std::filesystem::temp_directory_path() / ("orvane-fuzz-openal-" + std::to_string(::getpid()));
    std::ofstream(config) << "[general]\ndrivers=null\n";
    ::setenv("ALSOFT_CONF", config.c_str(), 1);
}

} // namespace fuzz
