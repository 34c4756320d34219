// A settings file from arbitrary bytes: a refused file leaves the model as
// it was; a read one holds 1 to 10 items and saves and reads back the same.
#include "fuzz_check.h"
#include "settings_file.h"

#include <cstdint>
#include <tuple>

namespace {

auto Fields(const Ledger& l)
{
    return std::tie(l.StartRows, l.TargetPeriod, l.TargetItem, l.LeapYear, l.AutoLoad, l.LedgerName, l.ClosingDay,
        l.CurrencyText, l.DefaultItem, l.ItemList);
}

bool SameSettings(const Ledger& a, const Ledger& b)
{
    const bool sameAmount
        = a.TargetAmount == b.TargetAmount || (a.TargetAmount != a.TargetAmount && b.TargetAmount != b.TargetAmount);
    return Fields(a) == Fields(b) && sameAmount;
}

Ledger MarkedLedger()
{
    Ledger ledger;
    ledger.StartRows = 7;
    ledger.LedgerName = "before";
    ledger.ClosingDay = 25;
    ledger.ItemList = { "a", "b", "c" };
    return ledger;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Ledger marked = MarkedLedger();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Ledger ledger = marked;
    FileCoding coding = FileCoding::Cp932;
    auto count = DecodeLedgerSettings(ledger, bytes, "x_L", &coding);
    if (!count) {
        FUZZ_CHECK(SameSettings(ledger, marked));
        return 0;
    }
    FUZZ_CHECK(*count >= 1 && *count <= MaxItems);
    FUZZ_CHECK(static_cast<std::size_t>(*count) == ledger.ItemList.size());
    for (Byte code : ledger.DefaultItem) {
        FUZZ_CHECK(code <= MaxItems);
    }
    auto saved = EncodeLedgerSettings(ledger, "x_L");
    if (!saved) {
        // Only a file read as UTF-8 can hold a text code page 932 cannot.
        FUZZ_CHECK(coding == FileCoding::Utf8);
        return 0;
    }
    Ledger again = marked;
    FileCoding againCoding = FileCoding::Cp932;
    auto countAgain = DecodeLedgerSettings(again, *saved, "x_L", &againCoding);
    FUZZ_CHECK(countAgain && *countAgain == *count);
    // Saved text that is also UTF-8 with kana-length characters reads as
    // UTF-8: the one case the encodings cannot be told apart.
    FUZZ_CHECK(againCoding == FileCoding::Utf8 || SameSettings(again, ledger));
    return 0;
}
