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

// The records one at a time, each read into the record the caller keeps, so
// that a year of rows reuses the storage of one record's fields. A quote left
// open at the end of the text is refused, naming the line it opened on.
class CsvRecordReader {
public:
    explicit CsvRecordReader(std::string_view text, char separator = ',');

    // Reads the next record into record; false once the text is read.
    std::expected<bool, StatementError> Next(CsvRecord& record);

private:
    std::string& NextField(CsvRecord& record, std::size_t& count) const;
    std::expected<void, StatementError> ReadQuoted(std::string& field);
    void AppendQuoted(std::string_view part, std::string& field);
    std::size_t PlainRunEnd() const;
    void AppendUnquotedRest(std::string& field);
    bool AtLineEnd() const;
    void SkipLineEnd();

    std::string_view text_;
    char separator_;
    std::size_t at_ = 0;
    int line_ = 1;
};

// Every record of the text at once.
std::expected<std::vector<CsvRecord>, StatementError> ReadCsvRecords(std::string_view text, char separator = ',');
