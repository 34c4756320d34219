// Reading the statements of the card companies and banks whose layouts the
// program knows. A layout is recognised by its header or first lines, never
// by the file's name: users rename downloads, and two companies' files can
// carry the same name.
#pragma once

#include "csv_records.h"
#include "statement.h"

#include <expected>
#include <optional>
#include <string_view>

// The layout the records' first lines show, or nothing for another layout.
std::optional<Layout> RecogniseLayout(const std::vector<CsvRecord>& records);

// The statement in a file's bytes: decoded, split and read by its layout.
// A row that cannot be read is refused naming its line, and nothing of the
// file is kept; a file of no known layout says so, for the column mapping.
std::expected<Statement, StatementError> ReadStatement(std::string_view bytes);
