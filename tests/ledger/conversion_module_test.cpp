#include "file_fixture.h"
#include "startup_file.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

bool ConversionModuleLoaded()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("gconv/CP932") != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Reads a startup file and ends the process, telling by its exit code
// whether the C library's code-page-932 module was loaded meanwhile.
[[noreturn]] void ReadAndTell(const char* bytes)
{
    TempFolder folder;
    std::ofstream(folder.path() / "M_sys", std::ios::binary) << bytes;
    const bool read = ReadStartupFile(folder.path()).has_value();
    std::exit(!read ? 2 : ConversionModuleLoaded() ? 1 : 0);
}

struct ModuleCase {
    const char* name;
    const char* bytes;
    int exitCode; // 0 not loaded, 1 loaded
};

// Each case runs in a freshly started copy of the test program, which has
// converted nothing before.
TEST(ConversionModuleTest, LoadedOnlyForTextThatIsNotAscii)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ModuleCase cases[] = {
        { "NoNameAndAPosition", "0,\"\",5520,3270\r\n", 0 },
        { "AsciiName", "1,\"kakei\",5520,3270\r\n", 0 },
        { "JapaneseName", "1,\"\x89\xC6\x8C\x76\",5520,3270\r\n", 1 },
    };
    for (const ModuleCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EXIT(ReadAndTell(row.bytes), testing::ExitedWithCode(row.exitCode), "");
    }
}

} // namespace
