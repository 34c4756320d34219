#include "ledger_files.h"

#include "day_file.h"
#include "settings_file.h"

namespace {

std::expected<void, FileError> DecodeSettings(
    Ledger& scratch, std::string_view bytes, std::string_view fileName, FileCoding* coding)
{
    auto count = DecodeLedgerSettings(scratch, bytes, fileName, coding);
    if (!count) {
        return std::unexpected(std::move(count.error()));
    }
    return {};
}

const std::array<LedgerFileRow, 2> Table { {
    { DataFileName, EncodeLedgerData, DecodeLedgerData, &LedgerFiles::data, &LedgerFileStates::DataChanged,
        &LedgerFileStates::DataStamp },
    { SettingsFileName, EncodeLedgerSettings, DecodeSettings, &LedgerFiles::settings,
        &LedgerFileStates::SettingsChanged, &LedgerFileStates::SettingsStamp },
} };

} // namespace

const std::array<LedgerFileRow, 2>& LedgerFileTable()
{
    return Table;
}
