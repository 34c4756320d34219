/*
 * Feeds the readers day, settings and startup files as a person might leave them after editing by
 * hand, and checks that each is either read as described or refused. A table supplies the bytes;
 * they are written to a temporary folder under the name the reader looks for and read from there.
 * Ledger reads start from a ledger with known marks, so a refused file can be shown to have
 * changed none of the compared fields. Two further tests put folders in place of the files and cut
 * a full day file short at many lengths.
 */
#include "day_file.h"
#include "file_fixture.h"
#include "ledger_load.h"
#include "startup_file.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

const std::string EmptyDay = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"\"\r\n";

// Repeats one record, line end included. A whole day file needs 366 of them, so the cases below
// add up to that number unless the count itself is tested.
std::string Days(int count, const std::string& line = EmptyDay)
{
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        bytes += line;
    }
    return bytes;
}

// Builds the same ledger on every call, with recognisable values in fields that a read would
// replace. Unchanged relies on this: it compares with a second, newly built copy.
Ledger MarkedLedger()
{
    Ledger ledger = StartedLedger();
    ledger.EntryItem[6][15][3] = 7;
    ledger.EntryAmount[6][15][3] = 1234.5f;
    ledger.DayMemo[6][15] = "元のメモ";
    ledger.StartRows = 7;
    ledger.LedgerName = "元の帳簿";
    ledger.ClosingDay = 25;
    ledger.ItemList = { "a", "b", "c" };
    return ledger;
}

bool Unchanged(const Ledger& ledger)
{
    const Ledger marked = MarkedLedger();
    return ledger.EntryItem == marked.EntryItem && ledger.EntryAmount == marked.EntryAmount
        && ledger.DayMemo == marked.DayMemo && ledger.StartRows == marked.StartRows
        && ledger.LedgerName == marked.LedgerName && ledger.ItemList == marked.ItemList
        && ledger.DefaultItem == marked.DefaultItem;
}

enum class Kind { Day, Settings, Startup };

// Reads bytes as the given kind of file from a folder, as the program does.
std::expected<void, FileError> ReadAs(Kind kind, const std::string& bytes, Ledger& ledger, StartupRecord& startup)
{
    TempFolder folder;
    // The name has to fit the reader called below: "x" is the ledger name passed to the first two,
    // while the startup file has a fixed name.
    PutFile(folder.path() / (kind == Kind::Day ? "x.ekb" : kind == Kind::Settings ? "x_L" : "M_sys"), bytes);
    switch (kind) {
    case Kind::Day:
        return ReadLedgerData(ledger, folder.path(), "x");
    case Kind::Settings:
        // The value of a successful settings read is dropped, so that all three kinds share one
        // result type.
        if (auto count = ReadLedgerSettings(ledger, folder.path(), "x"); !count) {
            return std::unexpected(count.error());
        }
        return {};
    default:
        auto record = ReadStartupFile(folder.path());
        if (!record) {
            return std::unexpected(record.error());
        }
        // The record leaves through the parameter, since the shared result type carries no value.
        startup = *record;
        return {};
    }
}

struct EditedFile : NamedRow {
    Kind kind;
    std::string bytes;
    // Empty when the file must be refused; otherwise what it must read as.
    std::function<void(const Ledger&, const StartupRecord&)> expect;
};

class HandEditedFileTest : public testing::TestWithParam<EditedFile> { };

TEST_P(HandEditedFileTest, ReadsTheDescribedValueOrIsRefusedWithTheModelUntouched)
{
    Ledger ledger = MarkedLedger();
    StartupRecord startup;
    auto read = ReadAs(GetParam().kind, GetParam().bytes, ledger, startup);
    // A case built with nullptr holds an empty function, which tests as false and stands for a
    // file that must be refused.
    if (!GetParam().expect) {
        ASSERT_FALSE(read);
        EXPECT_NE(read.error().message.find("を読み込めませんでした。\r\n"), std::string::npos);
        EXPECT_TRUE(Unchanged(ledger));
        return;
    }
    ASSERT_TRUE(read) << read.error().message;
    GetParam().expect(ledger, startup);
}

// A valid settings file: a line of general settings, a line of ten default item codes, then one
// line for each of two item names. The cases below spoil one place in it at a time.
const std::string Settings = "5,1,2,0,0,1,\"y\",20,\"\"\r\n1,2,0,0,0,0,0,0,0,0\r\n\"food\"\r\n\"power\"\r\n";

// Changes the first match. The text must contain it: otherwise find gives npos and replace throws,
// so a case cannot silently test an unchanged file.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

// Where a day case starts with a literal such as "11,0", substr(3) has cut the "0,0" from the
// first record, so two fields are swapped and the count stays 366. Nine names added to the two in
// Settings make the refused eleven. Limits differ by field: 256 in the first startup field refuses
// the file, while a position of 32768 is accepted and leaves the record without a position.
INSTANTIATE_TEST_SUITE_P(Table, HandEditedFileTest,
    testing::Values(EditedFile { "day_blank_lines_between_records", Kind::Day,
                        "\r\n" + Days(100) + "\r\n  \r\n" + Days(266) + "\r\n",
                        [](const Ledger& l, const StartupRecord&) { EXPECT_EQ(l.DayMemo[6][15], ""); } },
        EditedFile { "day_line_feeds_only", Kind::Day, Days(366, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"a\nb\"\n"),
            [](const Ledger& l, const StartupRecord&) { EXPECT_EQ(l.DayMemo[12][31], "a\nb"); } },
        EditedFile { "day_extra_records", Kind::Day, Days(370),
            [](const Ledger& l, const StartupRecord&) { EXPECT_EQ(l.EntryItem[6][15][3], 0); } },
        EditedFile { "day_stray_text", Kind::Day, "memo by hand\r\n" + Days(366), nullptr },
        EditedFile { "day_bare_quotes", Kind::Day,
            "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"5\" nails, \"big\" ones\"\r\n" + Days(365),
            [](const Ledger& l, const StartupRecord&) { EXPECT_EQ(l.DayMemo[1][1], "5\" nails, \"big\" ones"); } },
        EditedFile { "day_exponents_and_no_leading_zero", Kind::Day,
            "1,1.2E+03,2,.75,3,-5e-1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"\"\r\n" + Days(365),
            [](const Ledger& l, const StartupRecord&) {
                // The three amounts can be held exactly in a float, so comparing with == is sound.
                EXPECT_EQ(l.EntryAmount[1][1][1], 1200.0f);
                EXPECT_EQ(l.EntryAmount[1][1][2], 0.75f);
                EXPECT_EQ(l.EntryAmount[1][1][3], -0.5f);
            } },
        EditedFile { "day_integer_32768", Kind::Day, "32768,0" + Days(366).substr(3), nullptr },
        EditedFile { "day_item_code_11", Kind::Day, "11,0" + Days(366).substr(3), nullptr },
        EditedFile { "day_utf8_reads_as_utf8", Kind::Day,
            "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"\xE9\xA3\x9F\xE8\xB2\xBB\"\r\n" + Days(365),
            [](const Ledger& l, const StartupRecord&) { EXPECT_EQ(l.DayMemo[1][1], "食費"); } },
        EditedFile { "day_utf8_that_is_no_cp932_reads_as_utf8", Kind::Day,
            "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"\xE3\x81\x82\"\r\n" + Days(365),
            [](const Ledger& l, const StartupRecord&) { EXPECT_EQ(l.DayMemo[1][1], "あ"); } },
        EditedFile { "day_cp932_that_is_no_utf8", Kind::Day,
            "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"\x90\x48\x94\xEF\"\r\n" + Days(365),
            [](const Ledger& l, const StartupRecord&) { EXPECT_EQ(l.DayMemo[1][1], "食費"); } },
        EditedFile { "day_empty_file", Kind::Day, "", nullptr },
        EditedFile { "settings_blank_line_at_the_end", Kind::Settings, Settings + "\r\n\r\n",
            [](const Ledger& l, const StartupRecord&) { EXPECT_EQ(l.ItemList.size(), 2u); } },
        EditedFile { "settings_byte_256", Kind::Settings, Replaced(Settings, "5,1,2", "256,1,2"), nullptr },
        EditedFile {
            "settings_default_code_11", Kind::Settings, Replaced(Settings, "\r\n1,2,0,0", "\r\n1,2,11,0"), nullptr },
        EditedFile {
            "settings_no_item_names", Kind::Settings, "5,1,2,0,0,1,\"y\",20,\"\"\r\n1,2,0,0,0,0,0,0,0,0\r\n", nullptr },
        EditedFile { "settings_eleven_item_names", Kind::Settings, Settings + Days(9, "\"n\"\r\n"), nullptr },
        EditedFile { "settings_bare_item_name", Kind::Settings, Replaced(Settings, "\"power\"", "bare name "),
            [](const Ledger& l, const StartupRecord&) { EXPECT_EQ(l.ItemList[1], "bare name"); } },
        EditedFile { "settings_empty_file", Kind::Settings, "", nullptr },
        EditedFile { "startup_line_feed_and_blank_lines", Kind::Startup, "1,\"a\",.5E+4,3270\n\n\n",
            [](const Ledger&, const StartupRecord& s) {
                // The number .5E+4 has no leading zero and an exponent, and must still give the
                // whole number 5000.
                EXPECT_EQ(s.LoadName, "a");
                EXPECT_EQ(s.SavedLeft, 5000);
            } },
        EditedFile { "startup_byte_256", Kind::Startup, "256,\"a\",0,0\r\n", nullptr },
        EditedFile { "startup_integer_32768", Kind::Startup, "1,\"a\",32768,0\r\n",
            [](const Ledger&, const StartupRecord& s) { EXPECT_FALSE(s.HasPosition); } },
        EditedFile { "startup_empty_file", Kind::Startup, "", nullptr }),
    RowName());

// The names exist but cannot be read as files. The startup message must say that a folder has the
// name, and the ledger must stay as it was.
TEST(HandEditedFileTest, FolderInPlaceOfEachFileIsRefused)
{
    TempFolder folder;
    for (const char* name : { "x.ekb", "x_L", "M_sys" }) {
        std::filesystem::create_directory(folder.path() / name);
    }
    Ledger ledger = MarkedLedger();
    EXPECT_FALSE(ReadLedgerData(ledger, folder.path(), "x"));
    EXPECT_FALSE(ReadLedgerSettings(ledger, folder.path(), "x"));
    auto startup = ReadStartupFile(folder.path());
    ASSERT_FALSE(startup);
    EXPECT_NE(startup.error().message.find("同じ名前のフォルダがあります。"), std::string::npos);
    EXPECT_TRUE(Unchanged(ledger));
}

// A day file cut at every record boundary and inside every record is
// refused. Cut at any byte of its last record it is refused too, except
// where the cut leaves a file that is itself whole: only the final line end
// gone, or the last memo ending on a quote that now closes it.
TEST(HandEditedFileTest, DayFileCutAnywhereIsRefused)
{
    Ledger full = StartedLedger();
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= DaysOfMonth[m]; ++d) {
            // Quarters are exact in binary. The memo holds a comma, quotes and a line break, so
            // that a cut can fall at a place inside the text that looks like the end of a field or
            // record.
            full.EntryAmount[m][d][5] = static_cast<Single>(d) / 4;
            full.DayMemo[m][d] = "メモ, \"" + std::to_string(d) + "\"\r\nend";
        }
    }
    const std::string bytes = EncodeLedgerData(full, "x.ekb").value();
    std::vector<std::size_t> cuts;
    std::size_t recordStart = 0;
    // Each memo ends in "end", so this text with the closing quote and line break marks the end of
    // a record. Every record adds two cuts: its start, which for the first is an empty file, and
    // its middle.
    for (std::size_t at = bytes.find("end\"\r\n"); at != std::string::npos; at = bytes.find("end\"\r\n", at + 1)) {
        const std::size_t recordEnd = at + std::string("end\"\r\n").size();
        cuts.push_back(recordStart);
        cuts.push_back((recordStart + recordEnd) / 2);
        recordStart = recordEnd;
    }
    // The last end found must be the end of the file, or the search has missed part of it.
    ASSERT_EQ(recordStart, bytes.size());
    // The last record starts behind the last line break that is followed by "0,"; the break inside
    // a memo is followed by "end" instead. The loop stops short of the lengths that lose just the
    // final line end, which are tested below.
    for (std::size_t length = bytes.rfind("\r\n0,") + 2; length < bytes.size() - 2; ++length) {
        cuts.push_back(length);
    }
    const std::size_t lastRecord = bytes.rfind("\r\n0,") + 2;
    for (std::size_t length : cuts) {
        Ledger ledger = MarkedLedger();
        const bool read
            = static_cast<bool>(DecodeLedgerData(ledger, std::string_view(bytes).substr(0, length), "x.ekb"));
        // A cut right behind a quote in the last memo may look complete: after 31" the quote
        // closes a shorter memo. Such a cut may be read or refused.
        const bool whole = length + 2 >= bytes.size() || (length > lastRecord && bytes[length - 1] == '"');
        if (!whole) {
            ASSERT_FALSE(read) << "cut at " << length << " of " << bytes.size();
        }
        // Whichever cut it was, a refusal must leave the marked ledger alone, even when hundreds
        // of good records came before the broken one.
        if (!read) {
            ASSERT_TRUE(Unchanged(ledger)) << "cut at " << length;
        }
    }
    // The whole file, then without its line feed, then without carriage return and line feed. All
    // three must load with the last memo complete.
    for (std::size_t length : { bytes.size(), bytes.size() - 1, bytes.size() - 2 }) {
        Ledger ledger = MarkedLedger();
        ASSERT_TRUE(DecodeLedgerData(ledger, std::string_view(bytes).substr(0, length), "x.ekb"));
        EXPECT_EQ(ledger.DayMemo[12][31], full.DayMemo[12][31]);
    }
}

} // namespace
