// A side file from arbitrary bytes: nothing the reader meets stops it, a
// file it does not use leaves no side data behind, and a file it uses saves
// and reads back the same data.
#include "fuzz_check.h"
#include "side_file.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Ledger ledger;
    ledger.LedgerName = "x";
    ledger.Side.Edit().Members["before"] = "1";
    KeepSideFile(ledger, bytes, "x_M.json");
    if (ledger.Side.Condition() != SideCondition::Usable) {
        FUZZ_CHECK(!ledger.Side.HoldsData());
        FUZZ_CHECK((ledger.Side.Condition() == SideCondition::Damaged) == !ledger.Side.Fault().empty());
        return 0;
    }
    FUZZ_CHECK(ledger.Side.Fault().empty());
    auto saved = EncodeSideFile(ledger, "x_M.json");
    FUZZ_CHECK(saved.has_value());
    FUZZ_CHECK(!saved->empty() && saved->back() == '\n');
    Ledger again;
    KeepSideFile(again, *saved, "x_M.json");
    FUZZ_CHECK(again.Side.Condition() == SideCondition::Usable);
    FUZZ_CHECK(again.Side.Data() == ledger.Side.Data());
    return 0;
}
