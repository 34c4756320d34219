# shellcheck shell=sh
# Sourced by the package checks: reading a desktop entry as a menu does.

# Prints the first Exec= value of the [Desktop Entry] group ready for
# `eval "set -- $(exec_line_of FILE)"`: its quoting is that of double-quoted
# sh words once the value's own "\\" escapes are undone, and the field
# codes (%f, %u, ...) stand for no file here.
exec_line_of() {
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^Exec=//p}' "$1" | head -n 1 |
        sed -e 's/\\\\/\\/g' -e 's/%[fFuUdDnNickvm]//g' -e 's/%%/%/g'
}

# Prints the value of KEY in the [Desktop Entry] group.
entry_value_of() {
    sed -n "/^\[Desktop Entry\]/,/^\[/{s/^$2=//p}" "$1" | head -n 1
}
