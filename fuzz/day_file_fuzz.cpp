// A day data file from arbitrary bytes: a refused file leaves the model as
// it was, and a read one saves and reads back to the same days.
#include "day_file.h"
#include "fuzz_check.h"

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
    Calculator calculator;
    SetStartValues(ledger, calculator);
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
    auto read = DecodeLedgerData(ledger, bytes, "x.ekb");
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
    FUZZ_CHECK(saved);
    Ledger again = marked;
    FUZZ_CHECK(DecodeLedgerData(again, *saved, "x.ekb"));
    FUZZ_CHECK(SameDays(again, ledger));
    return 0;
}
