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
    ledger.Side.Members["before"] = "1";
    DecodeSideFile(ledger, ledger, bytes, "x_M.json");
    if (ledger.SideRead != SideCondition::Usable) {
        FUZZ_CHECK(!ledger.Side.HoldsData());
        FUZZ_CHECK((ledger.SideRead == SideCondition::Damaged) == !ledger.SideFault.empty());
        return 0;
    }
    FUZZ_CHECK(ledger.SideFault.empty());
    auto saved = EncodeSideFile(ledger, "x_M.json");
    FUZZ_CHECK(saved.has_value());
    FUZZ_CHECK(!saved->empty() && saved->back() == '\n');
    Ledger again;
    DecodeSideFile(again, again, *saved, "x_M.json");
    FUZZ_CHECK(again.SideRead == SideCondition::Usable);
    FUZZ_CHECK(again.Side == ledger.Side);
    return 0;
}
