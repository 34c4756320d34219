/*
 * Makes the side file's JSON from the ledger's side data, hands bytes that were read to SideState
 * without parsing them, and words the messages about its state. SideFileWritable and
 * SideFileNotice both go by the side's condition: a newer format is left alone, while a damaged
 * file is to be kept in the backup folder and made anew at the next save.
 */
#include "side_file.h"

#include "ledger_name.h"
#include "side_members.h"

#include <cstdio>

using nlohmann::json;

std::string SideFileName(const std::string& name)
{
    return name + "_M.json";
}

std::string DamagedSideFileName(const std::string& name, const LocalTime& at)
{
    // Zero padding makes the names sort by time: 9 March 2025, 7:05:02 gives "20250309-070502".
    char stamp[32];
    std::snprintf(
        stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", at.year, at.month, at.day, at.hour, at.minute, at.second);
    return name + "_M.damaged-" + stamp + ".json";
}

std::expected<std::string, FileError> EncodeSideFile(const Ledger& ledger, std::string_view fileName)
{
    json document = json::object();
    const SideData& side = ledger.Side.Data();
    document[SideFormatMember] = SideFormat;
    // Left out when no year was recorded, rather than written as null.
    if (side.Year) {
        document[SideYearMember] = *side.Year;
    }
    try {
        for (const auto& [name, text] : side.Members) {
            // Each member is held as JSON text, so it is parsed again to nest as a value and not
            // as a quoted string.
            document[name] = json::parse(text);
        }
        // Inside the try as well, because dump throws on text that is not valid UTF-8.
        return document.dump(2) + "\n";
    } catch (const json::exception&) {
        return std::unexpected(UnsavedFile(fileName, "帳簿の追加のデータを JSON にできませんでした。"));
    }
}

void KeepSideFile(Ledger& scratch, std::string_view bytes, std::string_view fileName)
{
    scratch.Side = SideState::Kept(std::string(bytes), std::string(fileName));
}

void SideFileUnread(Ledger& scratch, const FileError* why)
{
    // A file that is not there gives a fresh state, the same as a ledger that never had one.
    scratch.Side = why == nullptr ? SideState() : SideState::Unreadable(why->message);
}

std::expected<void, std::string> SideFileWritable(const Ledger& ledger)
{
    const std::string file = "「" + SideFileName(ledger.LedgerName) + "」";
    switch (ledger.Side.Condition()) {
    case SideCondition::Usable:
        return {};
    case SideCondition::NewerFormat:
        return std::unexpected(file + "は新しい版のもくれん帳で書かれているため、この版では書き換えられません。");
    // Leaves the switch for the message below, so both functions list every condition without a
    // default.
    case SideCondition::Damaged:
        break;
    }
    return std::unexpected(file + "が壊れているため、書き換えられません。保存すると、壊れたファイルを「"
        + BackupFolderName + "」に残してから作り直します。");
}

std::string SideFileNotice(const Ledger& ledger)
{
    switch (ledger.Side.Condition()) {
    case SideCondition::Usable:
        return {};
    case SideCondition::NewerFormat:
        return "ファイル「" + SideFileName(ledger.LedgerName)
            + "」は新しい版のもくれん帳で書かれています。\r\n帳簿は開きますが、このファイルは使わず、書き換えもしません"
              "。";
    case SideCondition::Damaged:
        break;
    }
    return ledger.Side.Fault() + "\r\n帳簿はこのファイルなしで開きます。ファイルはそのまま残し、次に保存するときに「"
        + BackupFolderName + "」へ残してから作り直します。";
}
