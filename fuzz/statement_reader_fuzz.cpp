// A card or bank statement from arbitrary bytes: read or refused, never
// more; a read statement's rows are in file order, each on a line of the
// file, with a date of the calendar and text that is UTF-8.
#include "fuzz_check.h"
#include "statement_layouts.h"
#include "statement_text.h"

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto statement = ReadStatement(bytes);
    if (!statement) {
        FUZZ_CHECK(!statement.error().reason.empty());
        FUZZ_CHECK(statement.error().line >= 0);
        return 0;
    }
    const auto lines = 1 + std::count(bytes.begin(), bytes.end(), '\n');
    int previous = 0;
    for (const StatementRow& row : statement->rows) {
        FUZZ_CHECK(row.line > previous && row.line <= lines);
        FUZZ_CHECK(row.date.ok());
        FUZZ_CHECK(DecodeStatementAs(row.store, StatementEncoding::Utf8).has_value());
        previous = row.line;
    }
    return 0;
}
