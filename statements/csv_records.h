// The records of a CSV text: fields split at the separator, a field in
// double quotes may hold separators, doubled quotes and line breaks. Lines
// end in CR LF or LF.
#pragma once

#include "statement.h"

#include <deque>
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

// A record whose fields are views: into the text where a field stands in it
// as it reads, else into the reader's own copy of a field whose quotes were
// doubled or whose line breaks were CR LF. The views hold until the reader
// reads the next record.
struct CsvFields {
    int line = 0;
    std::vector<std::string_view> fields;

    std::string_view Field(std::size_t index) const;
    bool IsBlank() const;
};

// The fields of a record kept elsewhere, as views of its strings.
CsvFields FieldsOf(const CsvRecord& record);

// The records one at a time as views, so that a year of rows copies only the
// fields that do not stand in the text as they read. A quote left open at the
// end of the text is refused, naming the line it opened on.
class CsvFieldReader {
public:
    explicit CsvFieldReader(std::string_view text, char separator = ',');

    // Reads the next record into record; false once the text is read.
    std::expected<bool, StatementError> Next(CsvFields& record);

private:
    std::string_view PlainField();
    bool QuotedField(std::string_view& field);
    StatementError OpenQuote() const;
    std::string& Unescaped();
    std::size_t QuotedEnd(std::size_t at) const;
    bool ReadQuoted(std::string& field);
    void AppendQuoted(std::string_view part, std::string& field);
    bool AtLineEnd(std::size_t at) const;
    void SkipLineEnd();

    std::string_view text_;
    char separator_;
    std::size_t at_ = 0;
    int line_ = 1;
    int openedLine_ = 0; // where the last quoted field that was copied opened
    // A deque keeps its strings in place as it grows, so the views of the
    // record's earlier fields hold.
    std::deque<std::string> unescaped_;
    std::size_t used_ = 0;
};

// The records one at a time, each read into the record the caller keeps, so
// that a year of rows reuses the storage of one record's fields.
class CsvRecordReader {
public:
    explicit CsvRecordReader(std::string_view text, char separator = ',');

    // Reads the next record into record; false once the text is read.
    std::expected<bool, StatementError> Next(CsvRecord& record);

private:
    CsvFieldReader fields_;
    CsvFields views_;
};

// Every record of the text at once.
std::expected<std::vector<CsvRecord>, StatementError> ReadCsvRecords(std::string_view text, char separator = ',');
