// The records of a CSV text: fields split at the separator, a field in
// double quotes may hold separators, doubled quotes and line breaks. Lines
// end in CR LF or LF.
#pragma once

#include "statement.h"

#include <expected>
#include <string>
#include <string_view>
#include <vector>

struct CsvRecord {
    int line = 0; // where the record starts, counting from 1
    std::vector<std::string> fields;

    // The field at index, or the empty text past the record's end.
    const std::string& Field(std::size_t index) const;
    // Whether every field is empty (a blank line, or one of separators only).
    bool IsBlank() const;
};

// A quote left open at the end of the text is refused, naming the line it
// opened on.
std::expected<std::vector<CsvRecord>, StatementError> ReadCsvRecords(std::string_view text, char separator = ',');
