/*
 * Turns the bytes of a statement file into rows, either by a layout found from its first records
 * or by columns the user chose. Both ways describe the file as a LayoutShape, and ReadRow reads a
 * record by that shape alone, so a further layout is mostly a matter of another table entry.
 * ReadStatement looks for the layout in a short head of records, reads the rows among them, then
 * takes the rest from the same reader one record at a time. ReadMappedStatement checks the mapping
 * first and splits the whole file before it reads a row. In both, the first row that cannot be
 * read ends the reading with an error and no statement.
 */
#include "statement_layouts.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

// Marks a column the layout lacks. Being below every real index, it also drops out of the maximum
// in LastColumn.
constexpr int None = -1;
// Card data or account data above a header takes a few lines; a header
// further down is not looked for.
constexpr std::size_t HeaderSearchLines = 20;

// What becomes of a record whose date column is empty.
enum class Dateless {
    Refused,
    Skipped, // a continuation of the row above, or a total
};

// Columns count from 0. A shape has either amount, with or without refund, or both spending and
// income; ReadRow chooses between the two readings by amount alone, and the bank reading uses its
// two columns without testing them for None.
struct LayoutShape {
    Layout layout;
    std::vector<std::string_view> header; // empty: the layout has none
    DateForm dateForm = DateForm::Slashed;
    Dateless dateless = Dateless::Refused;
    int date = 0;
    int store = 1;
    int kind = None;
    int amount = None; // a card's amount
    int refund = None; // subtracted from the amount
    int spending = None; // a bank's two amount columns
    int income = None;
    int rowId = None;
    bool cardLines = false; // lines naming a card number between the rows
};

const std::array<LayoutShape, 7>& Shapes()
{
    static const std::array<LayoutShape, 7> shapes { {
        { .layout = Layout::RakutenCard,
            .header = { "利用日", "利用店名・商品名", "利用者", "支払方法", "利用金額", "支払手数料", "支払総額" },
            .dateless = Dateless::Skipped,
            .amount = 4 },
        { .layout = Layout::ViewCard,
            .header = { "ご利用年月日", "ご利用箇所", "ご利用額", "払戻額" },
            .amount = 2,
            .refund = 3,
            .cardLines = true },
        { .layout = Layout::PayPayCard,
            .header
            = { "利用日/キャンセル日", "利用店名・商品名", "利用者", "決済方法", "支払区分", "利用金額", "手数料" },
            .amount = 5 },
        { .layout = Layout::MufgBank,
            .header = { "日付", "摘要", "摘要内容", "支払い金額", "預かり金額", "差引残高", "メモ", "未資金化区分",
                "入払区分" },
            .store = 2,
            .kind = 1,
            .spending = 3,
            .income = 4 },
        { .layout = Layout::SbiNetBank,
            .header = { "日付", "内容", "出金金額(円)", "入金金額(円)", "残高(円)", "メモ" },
            .spending = 2,
            .income = 3 },
        { .layout = Layout::JapanPostBank,
            .header
            = { "取引日", "入出金明細ＩＤ", "受入金額（円）", "払出金額（円）", "詳細１", "詳細２", "現在（貸付）高" },
            .dateForm = DateForm::Compact,
            .store = 5,
            .kind = 4,
            .spending = 3,
            .income = 2,
            .rowId = 1 },
        // No header: the first line names the card holder, and the total at the
        // end has no date.
        { .layout = Layout::SmbcCard, .header = {}, .dateless = Dateless::Skipped, .amount = 2 },
    } };
    return shapes;
}

const LayoutShape& ShapeOf(Layout layout)
{
    // Layout::Mapped has no entry in the table and must not be asked for here, as the result of
    // the search is dereferenced at once. The layouts FindLayout returns all have one.
    return *std::ranges::find(Shapes(), layout, &LayoutShape::layout);
}

bool IsHeader(const CsvRecord& record, const LayoutShape& shape)
{
    // An empty header would match any record, so a layout without one is never found this way. A
    // record may have more fields than the header; the further ones are not compared.
    if (shape.header.empty() || record.fields.size() < shape.header.size())
        return false;
    for (std::size_t i = 0; i < shape.header.size(); ++i) {
        if (Trimmed(record.fields[i]) != shape.header[i])
            return false;
    }
    return true;
}

// "山田 花子 様,4980-00**-****-****,カード名"
bool IsCardHolderLine(const CsvRecord& record)
{
    return record.fields.size() >= 3 && Trimmed(record.Field(0)).ends_with("様");
}

struct Found {
    Layout layout;
    std::size_t firstRow; // the index of the record after the header or holder line
};

// Headers are tried first, through the whole searched part; the card holder line counts only as
// the very first record. For a header at index 3, firstRow is 4.
std::optional<Found> FindLayout(const std::vector<CsvRecord>& records)
{
    const std::size_t searched = std::min(records.size(), HeaderSearchLines);
    for (std::size_t i = 0; i < searched; ++i) {
        for (const LayoutShape& shape : Shapes()) {
            if (IsHeader(records[i], shape))
                return Found { shape.layout, i + 1 };
        }
    }
    if (!records.empty() && IsCardHolderLine(records.front()))
        return Found { Layout::SmbcCard, 1 };
    return std::nullopt;
}

// "****-****-****-1234 名前": four groups of four digits or stars.
bool IsCardNumberLine(const CsvFields& record)
{
    const std::string_view first = record.Field(0);
    if (first.size() < 19)
        return false;
    // Four groups of four and three dashes make 19 characters, with the dashes at 4, 9 and 14,
    // where i % 5 is 4. What follows them in the field, such as the name, is not looked at.
    for (std::size_t i = 0; i < 19; ++i) {
        const char c = first[i];
        const bool ok = i % 5 == 4 ? c == '-' : (c == '*' || (c >= '0' && c <= '9'));
        if (!ok)
            return false;
    }
    return std::all_of(record.fields.begin() + 1, record.fields.end(), [](std::string_view f) { return f.empty(); });
}

StatementError Malformed(int line, std::string reason)
{
    return { StatementError::Kind::Malformed, line, std::move(reason) };
}

int LastColumn(const LayoutShape& shape)
{
    return std::max(
        { shape.date, shape.store, shape.kind, shape.amount, shape.refund, shape.spending, shape.income, shape.rowId });
}

// An empty field reads as 0, so the callers test for emptiness themselves where a missing amount
// must be told from a written 0.
std::expected<long long, StatementError> Amount(const CsvFields& record, int column)
{
    const std::string_view field = record.Field(static_cast<std::size_t>(column));
    if (Trimmed(field).empty())
        return 0;
    if (const auto amount = ParseAmount(field))
        return *amount;
    return std::unexpected(Malformed(record.line, "金額が読めません。"));
}

// A card's amount, less a refund column where the layout has one.
std::expected<void, StatementError> ReadCardAmount(const CsvFields& record, const LayoutShape& shape, StatementRow& row)
{
    const auto used = Amount(record, shape.amount);
    if (!used)
        return std::unexpected(used.error());
    const auto refund
        = shape.refund == None ? std::expected<long long, StatementError> { 0 } : Amount(record, shape.refund);
    if (!refund)
        return std::unexpected(refund.error());
    // Both columns empty would otherwise pass as an amount of 0. One filled column is enough: an
    // empty amount with a refund of 1,200 gives -1200.
    const bool bothEmpty = Trimmed(record.Field(static_cast<std::size_t>(shape.amount))).empty()
        && (shape.refund == None || Trimmed(record.Field(static_cast<std::size_t>(shape.refund))).empty());
    if (bothEmpty)
        return std::unexpected(Malformed(record.line, "金額がありません。"));
    row.amount = *used - *refund;
    return {};
}

// A bank row has its amount in the spending column or in the income column.
std::expected<void, StatementError> ReadBankAmount(const CsvFields& record, const LayoutShape& shape, StatementRow& row)
{
    const bool spent = !Trimmed(record.Field(static_cast<std::size_t>(shape.spending))).empty();
    const bool received = !Trimmed(record.Field(static_cast<std::size_t>(shape.income))).empty();
    // Equal flags mean both columns are filled or neither is. Only emptiness counts, so a written
    // 0 is an amount too.
    if (spent == received)
        return std::unexpected(
            Malformed(record.line, spent ? "出金と入金の両方に金額があります。" : "金額がありません。"));
    const auto amount = Amount(record, spent ? shape.spending : shape.income);
    if (!amount)
        return std::unexpected(amount.error());
    // Spending is not negated; the income flag alone tells the direction.
    row.amount = *amount;
    row.income = received;
    return {};
}

// Reads the record into the row the caller placed, with no copy of its own.
std::expected<void, StatementError> ReadRow(const CsvFields& record, const LayoutShape& shape, StatementRow& row)
{
    // Only the columns the shape uses are required: a RakutenCard row needs 5 fields, its last
    // used column being 4, although the header has 7. The unchecked column reads below rely on
    // this test.
    if (record.fields.size() <= static_cast<std::size_t>(LastColumn(shape)))
        return std::unexpected(Malformed(record.line, "欄が足りません。"));
    row.line = record.line;
    const auto date = ParseDate(record.Field(static_cast<std::size_t>(shape.date)), shape.dateForm);
    if (!date)
        return std::unexpected(Malformed(record.line, "日付が読めません。"));
    row.date = *date;
    // The text is copied into the row's own strings, since the caller reuses the record for the
    // next row.
    row.store = Trimmed(record.Field(static_cast<std::size_t>(shape.store)));
    if (shape.kind != None)
        row.kind = Trimmed(record.Field(static_cast<std::size_t>(shape.kind)));
    if (shape.rowId != None)
        row.rowId = Trimmed(record.Field(static_cast<std::size_t>(shape.rowId)));
    return shape.amount != None ? ReadCardAmount(record, shape, row) : ReadBankAmount(record, shape, row);
}

// Must be asked before ReadRow, which would refuse such records as malformed. Where dateless is
// Refused, an empty date is not skipped and so ends up as an unreadable date.
bool Skipped(const CsvFields& record, const LayoutShape& shape)
{
    if (record.IsBlank())
        return true;
    if (shape.cardLines && IsCardNumberLine(record))
        return true;
    return shape.dateless == Dateless::Skipped && Trimmed(record.Field(static_cast<std::size_t>(shape.date))).empty();
}

} // namespace

std::optional<Layout> RecogniseLayout(const std::vector<CsvRecord>& records)
{
    if (const auto found = FindLayout(records))
        return found->layout;
    return std::nullopt;
}

namespace {

// A fault of the CSV text further down comes before any fault of its rows, as
// the file cannot be read as records at all: the rest is read to see.
StatementError FirstFault(CsvFieldReader& reader, StatementError fault)
{
    for (CsvFields record;;) {
        const auto read = reader.Next(record);
        if (!read)
            return read.error();
        if (!*read)
            return fault;
    }
}

// No statement has more rows than lines.
std::size_t LineCount(std::string_view text)
{
    std::size_t lines = 0;
    for (const char* at = text.data(); const void* found = std::memchr(at, '\n', text.data() + text.size() - at);
         at = static_cast<const char*>(found) + 1)
        ++lines;
    return lines;
}

// The records the layout is looked for in.
std::expected<std::vector<CsvRecord>, StatementError> HeadRecords(CsvFieldReader& reader)
{
    std::vector<CsvRecord> head;
    for (CsvFields record; head.size() < HeaderSearchLines;) {
        const auto read = reader.Next(record);
        if (!read)
            return std::unexpected(read.error());
        if (!*read)
            break;
        // The fields are copied into strings because record is filled again by the next call.
        head.push_back({ record.line, { record.fields.begin(), record.fields.end() } });
    }
    return head;
}

// The row is read where it is kept; a row that cannot be read is taken off
// again.
std::expected<void, StatementError> AddRow(const CsvFields& record, const LayoutShape& shape, Statement& statement)
{
    if (Skipped(record, shape))
        return {};
    if (auto read = ReadRow(record, shape, statement.rows.emplace_back()); !read) {
        statement.rows.pop_back();
        return std::unexpected(read.error());
    }
    return {};
}

} // namespace

// The rows below the head are read one at a time into one record, whose
// fields keep their storage from row to row.
std::expected<Statement, StatementError> ReadStatement(std::string_view bytes)
{
    const auto text = DecodeStatement(bytes);
    if (!text)
        return std::unexpected(text.error());
    CsvFieldReader reader { text->utf8 };
    const auto head = HeadRecords(reader);
    if (!head)
        return std::unexpected(head.error());
    const auto found = FindLayout(*head);
    if (!found)
        return std::unexpected(FirstFault(
            reader, StatementError { StatementError::Kind::UnknownLayout, 0, "明細の形式がわかりません。" }));
    const LayoutShape& shape = ShapeOf(found->layout);
    Statement statement { found->layout, {} };
    statement.rows.reserve(LineCount(text->utf8));
    // The reader is already past the head, so rows in it must be taken from the copies. With a
    // header at index 3 and a full head, records 4 to 19 are read here and the loop below goes on
    // with record 20.
    for (std::size_t i = found->firstRow; i < head->size(); ++i) {
        if (auto added = AddRow(FieldsOf((*head)[i]), shape, statement); !added)
            return std::unexpected(FirstFault(reader, added.error()));
    }
    for (CsvFields record;;) {
        const auto read = reader.Next(record);
        if (!read)
            return std::unexpected(read.error());
        if (!*read)
            return statement;
        if (auto added = AddRow(record, shape, statement); !added)
            return std::unexpected(FirstFault(reader, added.error()));
    }
}

namespace {

// Column indexes from 0 to 99 are accepted.
constexpr int MostColumns = 100;

bool IsColumn(int column)
{
    return column >= 0 && column < MostColumns;
}

LayoutShape ShapeOf(const ColumnMapping& mapping)
{
    LayoutShape shape { .layout = Layout::Mapped, .header = {}, .dateForm = mapping.dateForm };
    shape.date = mapping.dateColumn;
    shape.store = mapping.storeColumn;
    shape.amount = mapping.amountColumn;
    // A pair left in the mapping beside an amount column is dropped; otherwise LastColumn would
    // demand columns that are never read. dateless stays Refused, so a total without a date is an
    // error in a mapped file.
    shape.spending = mapping.amountColumn == None ? mapping.spendingColumn : None;
    shape.income = mapping.amountColumn == None ? mapping.incomeColumn : None;
    return shape;
}

// The whole file is split here, so a fault of the CSV text is reported before any fault of a row
// without the help of FirstFault.
std::expected<std::vector<CsvRecord>, StatementError> MappedRecords(
    std::string_view bytes, const ColumnMapping& mapping)
{
    const auto text = mapping.encoding ? DecodeStatementAs(bytes, *mapping.encoding) : DecodeStatement(bytes);
    if (!text)
        return std::unexpected(text.error());
    return ReadCsvRecords(text->utf8, mapping.separator);
}

} // namespace

std::optional<std::string> MappingFault(const ColumnMapping& mapping)
{
    const bool oneAmount = IsColumn(mapping.amountColumn);
    // The pair counts only when amountColumn is exactly -1; another index out of range is refused
    // even if the pair is sound. One column cannot serve as both spending and income.
    const bool pair = mapping.amountColumn == None && IsColumn(mapping.spendingColumn) && IsColumn(mapping.incomeColumn)
        && mapping.spendingColumn != mapping.incomeColumn;
    if (!IsColumn(mapping.dateColumn) || !IsColumn(mapping.storeColumn) || !(oneAmount || pair))
        return "日付・店名・金額の列を選んでください。";
    if (mapping.skipLines < 0 || mapping.separator == '"' || mapping.separator == '\r' || mapping.separator == '\n')
        return "区切りか飛ばす行の数が正しくありません。";
    return std::nullopt;
}

std::expected<Statement, StatementError> ReadMappedStatement(std::string_view bytes, const ColumnMapping& mapping)
{
    if (const auto fault = MappingFault(mapping))
        return std::unexpected(StatementError { StatementError::Kind::Malformed, 0, *fault });
    const auto records = MappedRecords(bytes, mapping);
    if (!records)
        return std::unexpected(records.error());
    const LayoutShape shape = ShapeOf(mapping);
    Statement statement { Layout::Mapped, {} };
    // MappingFault has ruled out a negative skipLines, which the cast would turn into a huge
    // index. Skipping more records than the file has gives a statement without rows.
    for (std::size_t i = static_cast<std::size_t>(mapping.skipLines); i < records->size(); ++i) {
        const CsvRecord& record = (*records)[i];
        if (record.IsBlank())
            continue;
        // The row needs no removal on failure, as the whole statement is dropped with it.
        if (auto read = ReadRow(FieldsOf(record), shape, statement.rows.emplace_back()); !read)
            return std::unexpected(read.error());
    }
    return statement;
}

std::expected<std::string, StatementError> MappingHeader(std::string_view bytes, const ColumnMapping& mapping)
{
    const auto records = MappedRecords(bytes, mapping);
    if (!records)
        return std::unexpected(records.error());
    // This function does not call MappingFault, so it guards the index itself. A file with fewer
    // records than skipLines also gives the empty text.
    if (mapping.skipLines <= 0 || records->size() < static_cast<std::size_t>(mapping.skipLines))
        return std::string {};
    // With skipLines at 3 the header is record 2.
    const std::vector<std::string>& fields = (*records)[static_cast<std::size_t>(mapping.skipLines - 1)].fields;
    std::string header;
    // The fields are joined untrimmed and without quotes, so a separator inside a field looks like
    // one between fields.
    for (std::size_t i = 0; i < fields.size(); ++i)
        header += (i == 0 ? "" : std::string(1, mapping.separator)) + fields[i];
    return header;
}
