// Files in another encoding than code page 932 are told apart: a byte-order
// mark is refused with the encoding it names, UTF-8 without one is read as
// UTF-8, and a ledger whose file names are code page 932 bytes opens and
// saves under them.
#include "day_file.h"
#include "disk_name.h"
#include "file_fixture.h"
#include "ledger_load.h"
#include "ledger_save.h"
#include "settings_file.h"
#include "startup_file.h"
#include "table_rows.h"

#include <gtest/gtest.h>

namespace {

// Ten pairs of item code and amount, then the day's memo in quotes. The line end is part of the
// record, so days can be joined by plain appending.
const std::string EmptyDay = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"\"\r\n";

// Appends 365 empty days to the given one, which makes the 366 records of a whole day file. The
// given record must bring its own line end, and it is read back as day [1][1].
std::string Year(const std::string& firstDay)
{
    std::string bytes = firstDay;
    for (int i = 1; i < 366; ++i) {
        bytes += EmptyDay;
    }
    return bytes;
}

// 家計 in code page 932.
const std::string Kakei = "\x89\xC6\x8C\x76";

enum class Kind { Day, Settings, Startup };

// The mark goes in front of otherwise ordinary content, and the encoding is the wording the
// message must use for it.
struct MarkCase : NamedRow {
    Kind kind;
    std::string mark;
    const char* encoding;
};

class ByteOrderMarkTest : public testing::TestWithParam<MarkCase> { };

TEST_P(ByteOrderMarkTest, IsRefusedNamingTheEncodingFound)
{
    const MarkCase& c = GetParam();
    const std::string settings = "5,1,0,0,0,0,\"x\",20,\"\"\r\n0,0,0,0,0,0,0,0,0,0\r\n\"a\"\r\n";
    // Apart from the mark the content has the normal shape of its kind, so it is the mark that
    // gets the file refused. The UTF-16 cases also go on in single bytes: the first two bytes must
    // be enough to decide.
    const std::string bytes = c.mark
        + (c.kind == Kind::Day             ? Year(EmptyDay)
                : c.kind == Kind::Settings ? settings
                                           : "1,\"x\",0,0\r\n");
    Ledger ledger = StartedLedger();
    std::string message;
    switch (c.kind) {
    case Kind::Day:
        message = DecodeLedgerData(ledger, bytes, "x.ekb").error().message;
        break;
    case Kind::Settings:
        message = DecodeLedgerSettings(ledger, bytes, "x_L").error().message;
        break;
    case Kind::Startup:
        message = DecodeStartupRecord(bytes).error().message;
        break;
    }
    EXPECT_NE(message.find("このファイルの文字コードは " + std::string(c.encoding)
                  + "です。帳簿のファイルは Shift_JIS で保存されている必要があります。"),
        std::string::npos)
        << message;
    EXPECT_NE(message.find("を読み込めませんでした。"), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Table, ByteOrderMarkTest,
    testing::Values(MarkCase { "day_utf8", Kind::Day, "\xEF\xBB\xBF", "UTF-8（BOM 付き）" },
        MarkCase { "day_utf16_le", Kind::Day, "\xFF\xFE", "UTF-16（リトルエンディアン）" },
        MarkCase { "settings_utf16_be", Kind::Settings, "\xFE\xFF", "UTF-16（ビッグエンディアン）" },
        MarkCase { "settings_utf8", Kind::Settings, "\xEF\xBB\xBF", "UTF-8（BOM 付き）" },
        MarkCase { "startup_utf8", Kind::Startup, "\xEF\xBB\xBF", "UTF-8（BOM 付き）" }),
    RowName());

TEST(EncodingsTest, Utf8WithoutAMarkReadsAsUtf8AndSavesAsCp932)
{
    TempFolder folder;
    PutFile(folder.path() / "x.ekb", Year("1,300,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"牛乳と卵、ｶﾅ\"\r\n"));
    // The last item name ends in a quote of its own: of the two quotes at the end of that line the
    // first is text and the second closes the field.
    PutFile(folder.path() / "x_L", "5,1,0,0,0,0,\"x\",20,\"円\"\r\n0,0,0,0,0,0,0,0,0,0\r\n\"食費\"\r\n\"TV 32\"\"\r\n");
    Ledger ledger = StartedLedger();
    // Both start at the opposite value, so finding Utf8 after the reads proves that the readers
    // set them.
    FileCoding day = FileCoding::Cp932;
    FileCoding settings = FileCoding::Cp932;
    ASSERT_TRUE(ReadLedgerData(ledger, folder.path(), "x", &day));
    ASSERT_TRUE(ReadLedgerSettings(ledger, folder.path(), "x", &settings));
    EXPECT_EQ(day, FileCoding::Utf8);
    EXPECT_EQ(settings, FileCoding::Utf8);
    EXPECT_EQ(ledger.DayMemo[1][1], "牛乳と卵、ｶﾅ");
    EXPECT_EQ(ledger.EntryAmount[1][1][1], 300.0f);
    EXPECT_EQ(ledger.CurrencyText, "円");
    EXPECT_EQ(ledger.ItemList, (std::vector<std::string> { "食費", "TV 32\"" }));
    // The save is given no file name. It must write x.ekb again, under the name the ledger got
    // when it was read.
    ASSERT_TRUE(SaveLedgerData(ledger, folder.path()));
    // 牛乳と卵、ｶﾅ in code page 932.
    const std::string firstDay
        = "1,300,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"\x8B\x8D\x93\xFB\x82\xC6\x97\x91\x81\x41\xB6\xC5\"\r\n";
    // Had the save kept the encoding it read, the file would still hold the UTF-8 bytes of the
    // memo and differ here.
    EXPECT_EQ(FileBytes(folder.path() / "x.ekb").substr(0, firstDay.size()), firstDay);

    // Code page 932 text, and half-width katakana that happen to be UTF-8
    // of two bytes a character, read as code page 932.
    for (const auto& [memo, expected] : { std::pair<std::string, std::string> { Kakei, "家計" },
             std::pair<std::string, std::string> { "\xC5\xBD", "ﾅｽ" } }) {
        // The bytes C5 BD are valid UTF-8 for one accented letter, but must be read as two
        // half-width katakana. Being valid UTF-8 is therefore not enough for a file to be taken as
        // UTF-8.
        PutFile(folder.path() / "y.ekb", Year("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"" + memo + "\"\r\n"));
        FileCoding cp932 = FileCoding::Utf8;
        ASSERT_TRUE(ReadLedgerData(ledger, folder.path(), "y", &cp932));
        EXPECT_EQ(cp932, FileCoding::Cp932);
        EXPECT_EQ(ledger.DayMemo[1][1], expected);
    }
}

TEST(EncodingsTest, ReadAsUtf8NoticeNamesTheFilesAndSaysTheyWillBeSavedInTheLedgersCodePage)
{
    EXPECT_EQ(ReadAsUtf8Notice({ "x.ekb" }),
        "ファイル「x.ekb」は UTF-8 で保存されていたので、UTF-8 として読み込みました。\r\n"
        "次に保存するときは Shift_JIS で保存します。");
    // With more than one file the bracketed names follow each other without a separator, in the
    // same sentence.
    EXPECT_TRUE(ReadAsUtf8Notice({ "x.ekb", "x_L" }).starts_with("ファイル「x.ekb」「x_L」は UTF-8 で"));
}

TEST(EncodingsTest, LedgerWithCp932FileNamesIsListedOpensAndSavesIntoItsOwnFiles)
{
    TempFolder folder;
    Ledger stored = StartedLedger();
    stored.LedgerName = "家計";
    stored.ClosingDay = 20;
    stored.ItemList = { "食費" };
    stored.EntryAmount[3][4][1] = 120;
    // The files are encoded here and put in place by hand, so that the test and not the save
    // decides the bytes of their names.
    const std::string day = EncodeLedgerData(stored, "").value();
    const std::string settings = EncodeLedgerSettings(stored, "").value();
    PutFile(folder.path() / (Kakei + ".ekb"), day);
    PutFile(folder.path() / (Kakei + "_L"), settings);
    PutFile(folder.path() / "plain.ekb", day);
    PutFile(folder.path() / ".hidden.ekb", day);
    PutFile(folder.path() / "\xFF\xFE.ekb", day); // neither UTF-8 nor code page 932
    std::filesystem::create_directory(folder.path() / "folder.ekb");

    // Names come back in UTF-8 whatever their bytes on disk. The settings file, the hidden file,
    // the name that cannot be decoded and the folder are left out, although three of them end in
    // .ekb.
    EXPECT_EQ(LedgerFileNames(folder.path()), (std::vector<std::string> { "plain.ekb", "家計.ekb" }));

    Ledger ledger = StartedLedger();
    ASSERT_TRUE(ReadLedgerData(ledger, folder.path(), "家計"));
    ASSERT_TRUE(ReadLedgerSettings(ledger, folder.path(), "家計"));
    EXPECT_EQ(ledger.EntryAmount[3][4][1], 120.0f);
    EXPECT_EQ(ledger.LedgerName, "家計");

    // A changed amount tells the newly saved file from the one put there at the start.
    ledger.EntryAmount[3][4][1] = 480;
    ASSERT_TRUE(SaveLedgerData(ledger, folder.path()));
    ASSERT_TRUE(SaveLedgerSettings(ledger, folder.path()));
    // The same six names as before the save: no second file under the UTF-8 name and no temporary
    // file may appear.
    EXPECT_EQ(FolderNames(folder.path()),
        (std::set<std::string> {
            Kakei + ".ekb", Kakei + "_L", "plain.ekb", ".hidden.ekb", "\xFF\xFE.ekb", "folder.ekb" }));
    // Decoding the bytes under the old name into a fresh ledger shows that the new amount went
    // into that very file.
    Ledger again = StartedLedger();
    ASSERT_TRUE(DecodeLedgerData(again, FileBytes(folder.path() / (Kakei + ".ekb")), ""));
    EXPECT_EQ(again.EntryAmount[3][4][1], 480.0f);
}

TEST(EncodingsTest, Utf8FileNameIsPreferredAndNewLedgersGetUtf8Names)
{
    TempFolder folder;
    // The contents are no ledgers, since finding and listing go by name here.
    PutFile(folder.path() / (Kakei + ".ekb"), "old");
    PutFile(folder.path() / "家計.ekb", "new");
    EXPECT_EQ(DiskFileName(folder.path(), "家計.ekb"), "家計.ekb");
    // Neither form of this name exists, so a file about to be created gets the UTF-8 one.
    EXPECT_EQ(DiskFileName(folder.path(), "家計_L"), "家計_L");
    // Both files decode to the same name, which must be listed once.
    EXPECT_EQ(LedgerFileNames(folder.path()), (std::vector<std::string> { "家計.ekb" }));
    std::filesystem::remove(folder.path() / "家計.ekb");
    // With the UTF-8 file gone, the same request falls back to the code page 932 name.
    EXPECT_EQ(DiskFileName(folder.path(), "家計.ekb"), Kakei + ".ekb");
}

} // namespace
