/*
 * Looks one argument up in two fixed tables, flags and options with a value, and returns how many
 * arguments the caller should pass over.
 */
#include "qt_options.h"

#include <algorithm>
#include <array>
#include <string_view>

std::size_t QtOptionLength(const std::vector<std::string>& args, std::size_t i)
{
    static constexpr std::array<std::string_view, 14> valued { "platform", "platformpluginpath", "platformtheme",
        "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "display",
        "geometry", "title", "name" };
    static constexpr std::array<std::string_view, 6> flags { "reverse", "widgetcount", "nograb", "dograb", "sync",
        "testability" };
    std::string_view option = args[i];
    if (!option.starts_with('-')) {
        return 0;
    }
    // A lone "--" becomes empty here, matches neither table and gives 0.
    option.remove_prefix(option.starts_with("--") ? 2 : 1);
    if (std::ranges::find(flags, option) != flags.end()) {
        return 1;
    }
    const std::string_view key = option.substr(0, option.find('='));
    if (std::ranges::find(valued, key) == valued.end()) {
        return 0;
    }
    // Without "=" the key is the whole option: "-style" gives 2, "-style=x" gives 1.
    return key.size() < option.size() ? 1 : 2;
}
