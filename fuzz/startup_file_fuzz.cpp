// A startup file from arbitrary bytes: read or refused, never more; a read
// record writes and reads back the same.
#include "file_text.h"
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
    if (!saved) {
        // Only a file read as UTF-8 can hold a name code page 932 cannot.
        const auto text = FileText::Of(bytes);
        FUZZ_CHECK(text && text->Coding() == FileCoding::Utf8);
        return 0;
    }
    auto again = DecodeStartupRecord(*saved);
    FUZZ_CHECK(again && again->AutoLoad == record->AutoLoad);
    // Saved text that is also UTF-8 with kana-length characters reads as
    // UTF-8: the one case the encodings cannot be told apart.
    const auto savedText = FileText::Of(*saved);
    FUZZ_CHECK(again->LoadName == record->LoadName || (savedText && savedText->Coding() == FileCoding::Utf8));
    FUZZ_CHECK(again->HasPosition && again->SavedLeft == record->SavedLeft && again->SavedTop == record->SavedTop);
    return 0;
}
