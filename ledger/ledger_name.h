// A ledger name names two files in the working folder and nothing else: a
// name that could reach another folder, typed or read from a file, is
// refused before any file is opened with it.
#pragma once

#include "file_error.h"

#include <expected>
#include <string>

// Refuses "", ".", "..", and any name holding "/" or a NUL character.
std::expected<void, FileError> CheckLedgerName(const std::string& name);
