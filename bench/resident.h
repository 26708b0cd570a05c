// The kernel's figures of this process's resident memory, which count what the heap meter
// does not see: the layer's own blocks and the display's.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

#include <malloc.h>

// "VmRSS" now, "VmHWM" the peak since the start or the last reset, in MB.
inline double residentMegabytes(const char* key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + std::string(key).size() + 1) / 1024.0;
    }
    return 0;
}

// Hands freed memory back to the system and starts the peak anew from what is resident now.
inline void resetResidentPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}
