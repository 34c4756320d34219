// How long a full year takes to load and to save, next to the least any
// program must do with the same bytes: read or write them and convert them
// between code page 932 and UTF-8 in one iconv call. A save as the window
// makes it, with its kept version and the pruning after it, is measured
// beside the save alone.
#include "backups.h"
#include "day_file.h"
#include "ledger_load.h"
#include "ledger_save.h"
#include "shown_day.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <iconv.h>
#include <unistd.h>

namespace {

// Every row of every day filled, and a memo on every third day.
Ledger FullLedger()
{
    Ledger ledger;
    ShownDayModel shown;
    SetStartValues(ledger, shown);
    ledger.LedgerName = "家計";
    int day = 0;
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= DaysOfMonth[m]; ++d, ++day) {
            for (int r = 1; r <= 10; ++r) {
                ledger.EntryItem[m][d][r] = static_cast<Byte>(r);
                ledger.EntryAmount[m][d][r]
                    = r % 2 == 0 ? static_cast<Single>(day * 37 + r * 105) : static_cast<Single>(day * 13 + r) / 4;
            }
            if (day % 3 == 0) {
                ledger.DayMemo[m][d] = "スーパーで週末の買い物、牛乳と卵。\r\n帰りに薬局で日用品";
            }
        }
    }
    return ledger;
}

// A new temporary folder for one benchmark run, removed with its files when the benchmark function
// returns.
class Folder {
public:
    Folder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "mokuren-bench-XXXXXX").string();
        // mkdtemp writes the name it chose over the X's in place, so the path is taken from the
        // pattern only afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path = pattern;
    }
    ~Folder()
    {
        std::filesystem::remove_all(path);
    }
    std::filesystem::path path;
};

std::string Convert(const char* to, const char* from, const std::string& in)
{
    iconv_t cd = iconv_open(to, from);
    // Three bytes for each input byte are enough both ways: a half-width katakana is one byte in
    // code page 932 and three in UTF-8.
    std::string out(in.size() * 3, '\0');
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // outLeft is the room iconv did not use, so the text is cut to what was written.
    out.resize(out.size() - outLeft);
    return out;
}

// Takes the bytes as they stand; a file that cannot be opened gives an empty string.
std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// One entry changed before each save, so that every save has new bytes to
// write: a file that still holds the bytes of the model is not written again.
void ChangeAnEntry(Ledger& ledger, std::int64_t save)
{
    ledger.EntryAmount[12][31][10] = static_cast<Single>(save % 2 == 0 ? 1000 : 2000);
    ledger.DataChanged = true;
}

// And one setting, for a save that has both files to write.
void ChangeASetting(Ledger& ledger, std::int64_t save)
{
    ledger.ClosingDay = static_cast<Byte>(save % 2 == 0 ? 20 : 25);
    ledger.SettingsChanged = true;
}

void BM_SaveLedger(benchmark::State& state)
{
    Folder folder;
    Ledger ledger = FullLedger();
    std::int64_t save = 0;
    for (auto _ : state) {
        ChangeAnEntry(ledger, save++);
        if (!SaveLedgerData(ledger, folder.path)) {
            state.SkipWithError("save failed");
        }
    }
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(folder.path / "家計.ekb"));
}

// Both files as one save, as Save does: with the intent file that lets the
// next load finish a save a kill cut short.
void BM_SaveBothFiles(benchmark::State& state)
{
    Folder folder;
    Ledger ledger = FullLedger();
    std::int64_t save = 0;
    for (auto _ : state) {
        ChangeAnEntry(ledger, save);
        ChangeASetting(ledger, save++);
        if (!SaveLedgerFiles(ledger, folder.path, BothFiles)) {
            state.SkipWithError("save failed");
        }
    }
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(folder.path / "家計.ekb"));
}

// A second of its own for every save, so that each keeps a version.
LocalTime SaveTime(std::int64_t save)
{
    const int seconds = static_cast<int>(save % 86400);
    return { 2025, 1 + static_cast<int>(save / 86400 % 12), 1, seconds / 3600, seconds / 60 % 60, seconds % 60 };
}

// "ファイルに保存" with its kept version and the pruning, as every save of
// the window runs them; on this folder's file system, where the replaced
// files become the kept version where the file system swaps them in one
// step, and are cloned or copied elsewhere. With range(0) unset, as after an
// evening of entries, the settings are as they were and only the day file
// has new bytes; with it set, a setting changed too.
void BM_SaveWithBackup(benchmark::State& state)
{
    Folder folder;
    Ledger ledger = FullLedger();
    (void)SaveLedgerFiles(ledger, folder.path, BothFiles);
    std::int64_t save = 0;
    for (auto _ : state) {
        const LocalTime now = SaveTime(save);
        ChangeAnEntry(ledger, save);
        ledger.SettingsChanged = true;
        if (state.range(0) != 0) {
            ChangeASetting(ledger, save);
        }
        ++save;
        std::optional<FileError> keepFailure;
        const auto saved = SaveKeepingVersion(
            folder.path, ledger.LedgerName, now, SystemFileOps(),
            [&](KeptPlaces* keep) {
                return SaveLedgerFiles(ledger, ledger, folder.path, BothFiles, SystemFileOps(), now, keep);
            },
            keepFailure);
        if (keepFailure) {
            state.SkipWithError("backup failed");
        }
        if (!saved) {
            state.SkipWithError("save failed");
        }
    }
}

void BM_LoadLedger(benchmark::State& state)
{
    Folder folder;
    Ledger ledger = FullLedger();
    (void)SaveLedgerData(ledger, folder.path);
    for (auto _ : state) {
        if (!ReadLedgerData(ledger, folder.path, "家計")) {
            state.SkipWithError("load failed");
        }
        benchmark::DoNotOptimize(ledger.EntryAmount[12][31][10]);
    }
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(folder.path / "家計.ekb"));
}

// The same bytes in UTF-8, converted and written with no format at all; with
// range(0) set, also synced and renamed into place as a save does.
void BM_PlainWrite(benchmark::State& state)
{
    Folder folder;
    // Encoded and converted once before the timing starts; the loop pays only for the conversion
    // back and the writing.
    const std::string text = Convert("UTF-8", "CP932", EncodeLedgerData(FullLedger(), "家計.ekb").value());
    const auto target = folder.path / "plain.ekb";
    // In the same folder as the target, because a rename replaces a file in one step only within
    // one file system.
    const auto temporary = folder.path / ".plain.tmp";
    for (auto _ : state) {
        const std::string bytes = Convert("CP932", "UTF-8", text);
        std::FILE* file = std::fopen(temporary.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        // fsync reaches only what the system already has, so the stream's own buffer has to be
        // emptied first.
        std::fflush(file);
        // The rename below happens either way, so the two variants differ by this call alone.
        if (state.range(0) != 0) {
            fsync(fileno(file));
        }
        std::fclose(file);
        std::rename(temporary.c_str(), target.c_str());
    }
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(target));
}

void BM_PlainRead(benchmark::State& state)
{
    Folder folder;
    Ledger ledger = FullLedger();
    (void)SaveLedgerData(ledger, folder.path);
    for (auto _ : state) {
        // The file is opened and read anew in each pass, so the file access counts as it does in a
        // load.
        const std::string text = Convert("UTF-8", "CP932", Slurp(folder.path / "家計.ekb"));
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(folder.path / "家計.ekb"));
}

void BM_EncodeOnly(benchmark::State& state)
{
    const Ledger ledger = FullLedger();
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncodeLedgerData(ledger, "家計.ekb"));
    }
}

// Kanji of the first level in code page 932, in code order.
std::vector<std::string> FirstLevelKanji()
{
    std::vector<std::string> kanji;
    for (int lead = 0x89; lead <= 0x97; ++lead) {
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const std::string code { static_cast<char>(lead), static_cast<char>(trail) };
            const std::string character = Convert("UTF-8", "CP932", code);
            if (trail != 0x7F && !character.empty()) {
                kanji.push_back(character);
            }
        }
    }
    return kanji;
}

// The full year with memos that share no character: twenty kanji each, so
// that no character of a memo was seen earlier in the file.
void BM_EncodeNewCharacters(benchmark::State& state)
{
    Ledger ledger = FullLedger();
    const std::vector<std::string> kanji = FirstLevelKanji();
    std::size_t next = 0;
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= DaysOfMonth[m]; ++d) {
            if (ledger.DayMemo[m][d].empty()) {
                continue;
            }
            ledger.DayMemo[m][d].clear();
            for (int k = 0; k < 20; ++k) {
                ledger.DayMemo[m][d] += kanji[next++ % kanji.size()];
            }
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncodeLedgerData(ledger, "家計.ekb"));
    }
}

void BM_DecodeOnly(benchmark::State& state)
{
    Ledger ledger = FullLedger();
    // Encoded outside the loop, so that decoding alone is timed.
    const std::string bytes = EncodeLedgerData(ledger, "家計.ekb").value();
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecodeLedgerData(ledger, bytes, "家計.ekb"));
    }
}

} // namespace

BENCHMARK(BM_LoadLedger)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveLedger)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveBothFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveWithBackup)->Arg(0)->Arg(1)->ArgName("settings_changed")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWrite)->Arg(0)->Arg(1)->ArgName("synced")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeNewCharacters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeOnly)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
