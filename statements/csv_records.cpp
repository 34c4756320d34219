#include "csv_records.h"

#include <algorithm>

namespace {

const std::string NoField;

} // namespace

CsvFieldReader::CsvFieldReader(std::string_view text, char separator)
    : text_(text)
    , separator_(separator)
{
}

std::expected<bool, StatementError> CsvFieldReader::Next(CsvFields& record)
{
    if (at_ >= text_.size())
        return false;
    record.line = line_;
    record.fields.clear();
    used_ = 0;
    while (true) {
        if (at_ < text_.size() && text_[at_] == '"') {
            if (!QuotedField(record.fields.emplace_back()))
                return std::unexpected(OpenQuote());
        } else {
            record.fields.push_back(PlainField());
        }
        if (at_ >= text_.size() || AtLineEnd(at_)) {
            SkipLineEnd();
            return true;
        }
        ++at_; // the separator
    }
}

// A field without quotes runs to the separator or the line's end; a quote or
// a lone CR inside it is kept as it stands.
std::string_view CsvFieldReader::PlainField()
{
    const std::size_t start = at_;
    while (at_ < text_.size()) {
        const char c = text_[at_];
        if (c == separator_ || c == '\n' || (c == '\r' && AtLineEnd(at_)))
            break;
        ++at_;
    }
    return text_.substr(start, at_ - start);
}

// Most quoted fields hold no doubled quote and no line break and end at their
// closing quote: they are the text between the quotes.
// The field is written where the record keeps it: a year of rows passes
// through here. False for a quote left open.
bool CsvFieldReader::QuotedField(std::string_view& field)
{
    const std::size_t close = text_.find('"', at_ + 1);
    if (close != std::string_view::npos) {
        const std::string_view inside = text_.substr(at_ + 1, close - at_ - 1);
        const std::size_t after = close + 1;
        const bool ends = after >= text_.size() || text_[after] == separator_ || AtLineEnd(after);
        if (ends && inside.find('\n') == std::string_view::npos) {
            at_ = after;
            field = inside;
            return true;
        }
    }
    std::string& copy = Unescaped();
    if (!ReadQuoted(copy))
        return false;
    field = copy;
    return true;
}

StatementError CsvFieldReader::OpenQuote() const
{
    return { StatementError::Kind::Malformed, openedLine_, "\" で始まった欄が閉じていません。" };
}

// An emptied string of the deque for the record being read, keeping what it
// held for an earlier record for its storage.
std::string& CsvFieldReader::Unescaped()
{
    if (used_ == unescaped_.size())
        unescaped_.emplace_back();
    std::string& field = unescaped_[used_++];
    field.clear();
    return field;
}

// The quoted part of a field; anything after the closing quote up to the
// separator is kept as it stands. A CR LF inside the quotes is a line break,
// kept as LF. False for a quote left open, whose line is kept for the message.
bool CsvFieldReader::ReadQuoted(std::string& field)
{
    openedLine_ = line_;
    ++at_;
    while (true) {
        const std::size_t quote = text_.find('"', at_);
        if (quote == std::string_view::npos)
            return false;
        AppendQuoted(text_.substr(at_, quote - at_), field);
        at_ = quote + 1;
        if (at_ < text_.size() && text_[at_] == '"') {
            field += '"';
            ++at_;
            continue;
        }
        const std::size_t rest = at_;
        at_ = QuotedEnd(at_);
        field.append(text_.substr(rest, at_ - rest));
        return true;
    }
}

// Where the text after a closing quote ends: at the separator or the line's
// end.
std::size_t CsvFieldReader::QuotedEnd(std::size_t at) const
{
    while (at < text_.size() && text_[at] != separator_ && !AtLineEnd(at))
        ++at;
    return at;
}

void CsvFieldReader::AppendQuoted(std::string_view part, std::string& field)
{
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

bool CsvFieldReader::AtLineEnd(std::size_t at) const
{
    return text_[at] == '\n' || (text_[at] == '\r' && (at + 1 == text_.size() || text_[at + 1] == '\n'));
}

void CsvFieldReader::SkipLineEnd()
{
    if (at_ < text_.size() && text_[at_] == '\r')
        ++at_;
    if (at_ < text_.size() && text_[at_] == '\n')
        ++at_;
    ++line_;
}

CsvRecordReader::CsvRecordReader(std::string_view text, char separator)
    : fields_(text, separator)
{
}

// The record's strings keep their storage from record to record.
std::expected<bool, StatementError> CsvRecordReader::Next(CsvRecord& record)
{
    const auto read = fields_.Next(views_);
    if (!read || !*read)
        return read;
    record.line = views_.line;
    record.fields.resize(views_.fields.size());
    for (std::size_t i = 0; i < views_.fields.size(); ++i)
        record.fields[i].assign(views_.fields[i]);
    return true;
}

const std::string& CsvRecord::Field(std::size_t index) const
{
    return index < fields.size() ? fields[index] : NoField;
}

bool CsvRecord::IsBlank() const
{
    return std::ranges::all_of(fields, [](const std::string& f) { return f.empty(); });
}

std::string_view CsvFields::Field(std::size_t index) const
{
    return index < fields.size() ? fields[index] : std::string_view {};
}

bool CsvFields::IsBlank() const
{
    return std::ranges::all_of(fields, [](std::string_view f) { return f.empty(); });
}

CsvFields FieldsOf(const CsvRecord& record)
{
    return { record.line, { record.fields.begin(), record.fields.end() } };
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
