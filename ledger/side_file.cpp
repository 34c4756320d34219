#include "side_file.h"

#include "ledger_name.h"
#include "side_members.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>

using nlohmann::json;

namespace {

constexpr int FirstYear = 1;
constexpr int LastYear = 9999;
// Deeper than any feature's data; a file nested further is damaged rather
// than a reason to run out of stack.
constexpr int DeepestNesting = 64;

// The members this program reads itself; every other member is kept as text.
constexpr std::string_view FormatMember = "format";
constexpr std::string_view YearMember = "year";

// Each feature's member is an object.
constexpr std::array<std::string_view, 4> FeatureMembers { "budgets", "income", "fixed_costs", "statements" };

struct Reading {
    SideData data;
    SideCondition condition = SideCondition::Usable;
    std::string fault;
};

Reading Damaged(std::string fault)
{
    return { {}, SideCondition::Damaged, std::move(fault) };
}

std::string Quoted(std::string_view member)
{
    return "「" + std::string(member) + "」";
}

// The nesting of objects and arrays, outside strings, never deeper than
// DeepestNesting.
bool NestedTooDeep(std::string_view bytes)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > DeepestNesting) {
                return true;
            }
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

std::optional<std::int64_t> IntegerOf(const json& value)
{
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    return std::nullopt;
}

Reading ReadMembers(const json& document)
{
    Reading reading;
    for (const auto& [name, value] : document.items()) {
        if (name == FormatMember) {
            continue;
        }
        if (name == YearMember) {
            const auto year = IntegerOf(value);
            if (!year || *year < FirstYear || *year > LastYear) {
                return Damaged(Quoted(YearMember) + "は 1 から 9999 までの整数でなければなりません。");
            }
            reading.data.Year = static_cast<int>(*year);
            continue;
        }
        if (std::ranges::find(FeatureMembers, name) != FeatureMembers.end() && !value.is_object()) {
            return Damaged(Quoted(name) + "がオブジェクトではありません。");
        }
        reading.data.Members.emplace(name, value.dump());
    }
    return reading;
}

Reading ReadDocument(std::string_view bytes)
{
    if (NestedTooDeep(bytes)) {
        return Damaged("入れ子が深すぎます。");
    }
    json document;
    try {
        document = json::parse(bytes);
    } catch (const json::parse_error& error) {
        return Damaged("JSON として読めません（" + std::to_string(error.byte) + "バイト目）。");
    } catch (const json::out_of_range&) {
        return Damaged("数の値が大きすぎます。");
    }
    if (!document.is_object()) {
        return Damaged("いちばん外側がオブジェクトではありません。");
    }
    const auto format = document.find(FormatMember);
    const auto number = format == document.end() ? std::nullopt : IntegerOf(*format);
    if (!number) {
        return Damaged(Quoted(FormatMember) + "がないか、整数ではありません。");
    }
    if (*number < 1) {
        return Damaged(Quoted(FormatMember) + "の値 " + std::to_string(*number) + " は使えません。");
    }
    if (*number > SideFormat) {
        return { {}, SideCondition::NewerFormat, {} };
    }
    return ReadMembers(document);
}

} // namespace

std::string SideFileName(const std::string& name)
{
    return name + "_M.json";
}

std::string DamagedSideFileName(const std::string& name, const LocalTime& at)
{
    char stamp[32];
    std::snprintf(
        stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", at.year, at.month, at.day, at.hour, at.minute, at.second);
    return name + "_M.damaged-" + stamp + ".json";
}

std::expected<std::string, FileError> EncodeSideFile(const Ledger& ledger, std::string_view fileName)
{
    json document = json::object();
    document[FormatMember] = SideFormat;
    if (ledger.Side.Year) {
        document[YearMember] = *ledger.Side.Year;
    }
    try {
        for (const auto& [name, text] : ledger.Side.Members) {
            document[name] = json::parse(text);
        }
        return document.dump(2) + "\n";
    } catch (const json::exception&) {
        return std::unexpected(UnsavedFile(fileName, "帳簿の追加のデータを JSON にできませんでした。"));
    }
}

void DecodeSideFile(Ledger& scratch, LedgerFileStates& states, std::string_view bytes, std::string_view fileName)
{
    Reading reading = ReadDocument(bytes);
    scratch.Side = std::move(reading.data);
    states.SideRead = reading.condition;
    states.SideFault = reading.fault.empty() ? std::string() : ReadFailure(fileName, reading.fault).message;
}

void SideFileUnread(Ledger& scratch, LedgerFileStates& states, const FileError* why)
{
    scratch.Side = {};
    states.SideRead = why == nullptr ? SideCondition::Usable : SideCondition::Damaged;
    states.SideFault = why == nullptr ? std::string() : why->message;
}

std::expected<void, std::string> SideFileWritable(const Ledger& ledger)
{
    const std::string file = "「" + SideFileName(ledger.LedgerName) + "」";
    switch (ledger.SideRead) {
    case SideCondition::Usable:
        return {};
    case SideCondition::NewerFormat:
        return std::unexpected(file + "は新しい版のもくれん帳で書かれているため、この版では書き換えられません。");
    case SideCondition::Damaged:
        break;
    }
    return std::unexpected(file + "が壊れているため、書き換えられません。保存すると、壊れたファイルを「"
        + BackupFolderName + "」に残してから作り直します。");
}

std::string SideFileNotice(const Ledger& ledger)
{
    switch (ledger.SideRead) {
    case SideCondition::Usable:
        return {};
    case SideCondition::NewerFormat:
        return "ファイル「" + SideFileName(ledger.LedgerName)
            + "」は新しい版のもくれん帳で書かれています。\r\n帳簿は開きますが、このファイルは使わず、書き換えもしません"
              "。";
    case SideCondition::Damaged:
        break;
    }
    return ledger.SideFault + "\r\n帳簿はこのファイルなしで開きます。ファイルはそのまま残し、次に保存するときに「"
        + BackupFolderName + "」へ残してから作り直します。";
}
