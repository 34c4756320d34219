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
            // Plain text runs to the separator or the line's end in one step.
            const std::size_t stop = PlainRunEnd();
            field.append(text_.substr(at_, stop - at_));
            at_ = stop;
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
    // separator is kept as it stands. A CR LF inside the quotes is a line
    // break, kept as LF.
    std::expected<void, StatementError> ReadQuoted(std::string& field)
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
            field += UnquotedRest();
            return {};
        }
    }

    void AppendQuoted(std::string_view part, std::string& field)
    {
        line_ += static_cast<int>(std::count(part.begin(), part.end(), '\n'));
        for (std::size_t cr = part.find("\r\n"); cr != std::string_view::npos; cr = part.find("\r\n")) {
            field.append(part.substr(0, cr));
            part.remove_prefix(cr + 1);
        }
        field.append(part);
    }

    std::size_t PlainRunEnd() const
    {
        std::size_t at = at_;
        while (at < text_.size() && text_[at] != separator_ && text_[at] != '\r' && text_[at] != '\n')
            ++at;
        return at;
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
