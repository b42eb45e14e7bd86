#pragma once

// What every bench answers to --help (or -h): its usage, printed before anything is set up
// (no display, no collection generated), then the bench ends.
#include <cstdio>
#include <cstring>

namespace BancUsage {

// True when the arguments ask for the usage, which is then printed.
inline bool demande(int argc, char **argv, const char *usage)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(usage, stdout);
            return true;
        }
    return false;
}

} // namespace BancUsage
