// What the user is told when a statement file is not read, by the window and
// by the command line alike. The file is named as a statement, never as a
// ledger: a user who picked the wrong file must see which one.
#pragma once

#include "statement.h"
#include "whole_file.h"

#include <string>
#include <string_view>

// The file could not be taken at all: not there, no regular file, or over
// the size a file is read up to.
std::string StatementFileFault(const WholeFileError& error, std::string_view fileName);

// The bytes were taken but are no statement: the line to blame where there
// is one, and why.
std::string StatementFault(const StatementError& error);
