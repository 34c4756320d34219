// Reading the statements of the card companies and banks whose layouts the
// program knows. A layout is recognised by its header or first lines, never
// by the file's name: users rename downloads, and two companies' files can
// carry the same name.
#pragma once

#include "csv_records.h"
#include "statement.h"
#include "statement_fields.h"
#include "statement_text.h"

#include <expected>
#include <optional>
#include <string_view>

// The layout the records' first lines show, or nothing for another layout.
std::optional<Layout> RecogniseLayout(const std::vector<CsvRecord>& records);

// The statement in a file's bytes: decoded, split and read by its layout.
// A row that cannot be read is refused naming its line, and nothing of the
// file is kept; a file of no known layout says so, for the column mapping.
std::expected<Statement, StatementError> ReadStatement(std::string_view bytes);

// The columns the user chose for a file of another layout. Columns count
// from 0; a file has either one amount column (spending, a refund negative)
// or a spending and an income column, as a bank gives them.
struct ColumnMapping {
    std::optional<StatementEncoding> encoding; // none: found from the bytes
    char separator = ',';
    int skipLines = 0; // the records above the first row, the header among them
    int dateColumn = 0;
    DateForm dateForm = DateForm::Slashed;
    int storeColumn = 1;
    int amountColumn = 2; // -1 with a spending and an income column
    int spendingColumn = -1;
    int incomeColumn = -1;
};

// Why a mapping cannot read any file, or nothing for a sound one.
std::optional<std::string> MappingFault(const ColumnMapping& mapping);

// A file read by the columns of a mapping; blank lines are passed over, and
// every other line below the skipped ones must be a row.
std::expected<Statement, StatementError> ReadMappedStatement(std::string_view bytes, const ColumnMapping& mapping);

// The line a mapping is remembered by: the last skipped record (the header
// above the rows), its fields joined by the separator, or the empty text
// when nothing is skipped.
std::expected<std::string, StatementError> MappingHeader(std::string_view bytes, const ColumnMapping& mapping);
