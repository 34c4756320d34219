// A day data file from arbitrary bytes: a refused file leaves the model as
// it was, and a read one saves and reads back to the same days.
#include "day_file.h"
#include "fuzz_check.h"
#include "shown_day.h"

#include <cstdint>

namespace {

bool SameDays(const Ledger& a, const Ledger& b)
{
    return a.EntryItem == b.EntryItem && a.DayMemo == b.DayMemo
        && std::equal(&a.EntryAmount[0][0][0], &a.EntryAmount[0][0][0] + sizeof a.EntryAmount / sizeof(Single),
            &b.EntryAmount[0][0][0], [](Single x, Single y) { return x == y || (x != x && y != y); });
}

Ledger MarkedLedger()
{
    Ledger ledger;
    ShownDayModel shown;
    SetStartValues(ledger, shown);
    ledger.EntryItem[6][15][3] = 7;
    ledger.EntryAmount[6][15][3] = 1234.5f;
    ledger.DayMemo[6][15] = "before";
    return ledger;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Ledger marked = MarkedLedger();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Ledger ledger = marked;
    FileCoding coding = FileCoding::Cp932;
    auto read = DecodeLedgerData(ledger, bytes, "x.ekb", &coding);
    if (!read) {
        FUZZ_CHECK(SameDays(ledger, marked));
        FUZZ_CHECK(!read.error().message.empty());
        return 0;
    }
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= DaysOfMonth[m]; ++d) {
            for (int r = 1; r <= 10; ++r) {
                FUZZ_CHECK(ledger.EntryItem[m][d][r] <= MaxItems);
            }
        }
    }
    auto saved = EncodeLedgerData(ledger, "x.ekb");
    if (!saved) {
        // Only a file read as UTF-8 can hold a memo code page 932 cannot.
        FUZZ_CHECK(coding == FileCoding::Utf8);
        return 0;
    }
    Ledger again = marked;
    FileCoding againCoding = FileCoding::Cp932;
    FUZZ_CHECK(DecodeLedgerData(again, *saved, "x.ekb", &againCoding));
    // Saved text that is also UTF-8 with kana-length characters reads as
    // UTF-8: the one case the encodings cannot be told apart.
    FUZZ_CHECK(againCoding == FileCoding::Utf8 || SameDays(again, ledger));
    return 0;
}
