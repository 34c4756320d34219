// Qt's own command-line options, which a desktop or a script may hand any Qt
// program (mokuren -platform offscreen): the program's own command line
// leaves them to Qt. Qt reads them with one dash or two, and the valued ones
// also as -option=value.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// How many arguments the option at args[i] takes up when it is one of Qt's
// (1, or 2 with its value), 0 when it is not. A valued option without its
// value still counts 2.
std::size_t QtOptionLength(const std::vector<std::string>& args, std::size_t i);
