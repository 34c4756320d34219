#include "csv_records.h"

#include <algorithm>

namespace {

const std::string NoField;

// One pass over the text, one character at a time.
class CsvReader {
public:
    CsvReader(std::string_view text, char separator)
        : text_(text)
        , separator_(separator)
    {
    }

    std::expected<std::vector<CsvRecord>, StatementError> Read()
    {
        while (at_ < text_.size()) {
            if (auto ended = ReadRecord(); !ended)
                return std::unexpected(ended.error());
        }
        return std::move(records_);
    }

private:
    std::expected<void, StatementError> ReadRecord()
    {
        CsvRecord record { line_, {} };
        std::string field;
        while (true) {
            if (at_ < text_.size() && text_[at_] == '"' && field.empty()) {
                if (auto quoted = ReadQuoted(field); !quoted)
                    return quoted;
                continue;
            }
            if (at_ >= text_.size() || AtLineEnd()) {
                record.fields.push_back(std::move(field));
                SkipLineEnd();
                records_.push_back(std::move(record));
                return {};
            }
            if (text_[at_] == separator_) {
                record.fields.push_back(std::move(field));
                field.clear();
            } else {
                field += text_[at_];
            }
            ++at_;
        }
    }

    // The quoted part of a field; anything after the closing quote up to the
    // separator is kept as it stands.
    std::expected<void, StatementError> ReadQuoted(std::string& field)
    {
        const int opened = line_;
        ++at_;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') {
                if (at_ < text_.size() && text_[at_] == '"') {
                    field += '"';
                    ++at_;
                    continue;
                }
                field += UnquotedRest();
                return {};
            }
            if (c == '\n')
                ++line_;
            if (c == '\r' && at_ < text_.size() && text_[at_] == '\n')
                continue;
            field += c;
        }
        return std::unexpected(
            StatementError { StatementError::Kind::Malformed, opened, "\" で始まった欄が閉じていません。" });
    }

    std::string UnquotedRest()
    {
        std::string rest;
        while (at_ < text_.size() && text_[at_] != separator_ && !AtLineEnd())
            rest += text_[at_++];
        return rest;
    }

    bool AtLineEnd() const
    {
        return text_[at_] == '\n' || (text_[at_] == '\r' && (at_ + 1 == text_.size() || text_[at_ + 1] == '\n'));
    }

    void SkipLineEnd()
    {
        if (at_ < text_.size() && text_[at_] == '\r')
            ++at_;
        if (at_ < text_.size() && text_[at_] == '\n')
            ++at_;
        ++line_;
    }

    std::string_view text_;
    char separator_;
    std::size_t at_ = 0;
    int line_ = 1;
    std::vector<CsvRecord> records_;
};

} // namespace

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
    return CsvReader { text, separator }.Read();
}
