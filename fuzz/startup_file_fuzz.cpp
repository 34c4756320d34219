// A startup file from arbitrary bytes: read or refused, never more; a read
// record writes and reads back the same.
#include "fuzz_check.h"
#include "startup_file.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto record = DecodeStartupRecord(bytes);
    if (!record) {
        FUZZ_CHECK(!record.error().message.empty());
        return 0;
    }
    if (!record->HasPosition) {
        FUZZ_CHECK(record->SavedLeft == 0 && record->SavedTop == 0);
        return 0;
    }
    auto saved = EncodeStartupRecord(record->AutoLoad, record->LoadName, record->SavedLeft, record->SavedTop);
    FUZZ_CHECK(saved);
    auto again = DecodeStartupRecord(*saved);
    FUZZ_CHECK(again && again->AutoLoad == record->AutoLoad && again->LoadName == record->LoadName);
    FUZZ_CHECK(again->HasPosition && again->SavedLeft == record->SavedLeft && again->SavedTop == record->SavedTop);
    return 0;
}
