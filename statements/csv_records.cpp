#include "csv_records.h"

#include <algorithm>

namespace {

const std::string NoField;

} // namespace

CsvRecordReader::CsvRecordReader(std::string_view text, char separator)
    : text_(text)
    , separator_(separator)
{
}

// One pass over the text, a plain run of characters at a time.
std::expected<bool, StatementError> CsvRecordReader::Next(CsvRecord& record)
{
    if (at_ >= text_.size())
        return false;
    record.line = line_;
    std::size_t count = 0;
    std::string* field = &NextField(record, count);
    while (true) {
        if (at_ < text_.size() && text_[at_] == '"' && field->empty()) {
            if (auto quoted = ReadQuoted(*field); !quoted)
                return std::unexpected(quoted.error());
            continue;
        }
        // Plain text runs to the separator or the line's end in one step.
        const std::size_t stop = PlainRunEnd();
        field->append(text_.substr(at_, stop - at_));
        at_ = stop;
        if (at_ >= text_.size() || AtLineEnd()) {
            record.fields.resize(count);
            SkipLineEnd();
            return true;
        }
        if (text_[at_] == separator_)
            field = &NextField(record, count);
        else
            *field += text_[at_];
        ++at_;
    }
}

// The field after the count read so far, emptied, keeping what it held
// before for its storage.
std::string& CsvRecordReader::NextField(CsvRecord& record, std::size_t& count) const
{
    if (count == record.fields.size())
        record.fields.emplace_back();
    std::string& field = record.fields[count++];
    field.clear();
    return field;
}

// The quoted part of a field; anything after the closing quote up to the
// separator is kept as it stands. A CR LF inside the quotes is a line break,
// kept as LF.
std::expected<void, StatementError> CsvRecordReader::ReadQuoted(std::string& field)
{
    const int opened = line_;
    ++at_;
    while (true) {
        const std::size_t quote = text_.find('"', at_);
        if (quote == std::string_view::npos)
            return std::unexpected(
                StatementError { StatementError::Kind::Malformed, opened, "\" で始まった欄が閉じていません。" });
        AppendQuoted(text_.substr(at_, quote - at_), field);
        at_ = quote + 1;
        if (at_ < text_.size() && text_[at_] == '"') {
            field += '"';
            ++at_;
            continue;
        }
        AppendUnquotedRest(field);
        return {};
    }
}

void CsvRecordReader::AppendQuoted(std::string_view part, std::string& field)
{
    // Most quoted fields hold no line break at all.
    if (part.find('\n') == std::string_view::npos) {
        field.append(part);
        return;
    }
    line_ += static_cast<int>(std::count(part.begin(), part.end(), '\n'));
    for (std::size_t cr = part.find("\r\n"); cr != std::string_view::npos; cr = part.find("\r\n")) {
        field.append(part.substr(0, cr));
        part.remove_prefix(cr + 1);
    }
    field.append(part);
}

std::size_t CsvRecordReader::PlainRunEnd() const
{
    std::size_t at = at_;
    while (at < text_.size() && text_[at] != separator_ && text_[at] != '\r' && text_[at] != '\n')
        ++at;
    return at;
}

void CsvRecordReader::AppendUnquotedRest(std::string& field)
{
    while (at_ < text_.size() && text_[at_] != separator_ && !AtLineEnd())
        field += text_[at_++];
}

bool CsvRecordReader::AtLineEnd() const
{
    return text_[at_] == '\n' || (text_[at_] == '\r' && (at_ + 1 == text_.size() || text_[at_ + 1] == '\n'));
}

void CsvRecordReader::SkipLineEnd()
{
    if (at_ < text_.size() && text_[at_] == '\r')
        ++at_;
    if (at_ < text_.size() && text_[at_] == '\n')
        ++at_;
    ++line_;
}

const std::string& CsvRecord::Field(std::size_t index) const
{
    return index < fields.size() ? fields[index] : NoField;
}

bool CsvRecord::IsBlank() const
{
    return std::ranges::all_of(fields, [](const std::string& f) { return f.empty(); });
}

std::expected<std::vector<CsvRecord>, StatementError> ReadCsvRecords(std::string_view text, char separator)
{
    CsvRecordReader reader { text, separator };
    std::vector<CsvRecord> records;
    for (CsvRecord record;;) {
        const auto read = reader.Next(record);
        if (!read)
            return std::unexpected(read.error());
        if (!*read)
            return records;
        records.push_back(std::move(record));
    }
}
