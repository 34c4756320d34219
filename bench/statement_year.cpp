/*
 * Computes each row from its number alone, so every run reads the same bytes. The text is put
 * together whole, then encoded in one go; the file object's constructor writes it to disk and its
 * destructor takes it away.
 */
#include "statement_year.h"

#include "cp932.h"

#include <array>
#include <fstream>
#include <unistd.h>

namespace {

constexpr std::array<const char*, 8> Stores { "ＶＩＳＡ国内利用　VS もくれんスーパー", "さくら薬局　駅前店",
    "ﾓｸﾚﾝﾄﾞﾗｯｸﾞ", "ほしぞら書店", "もくれん電力", "カフェ①番館", "えきなか弁当", "もくれん鉄道　定期券" };

} // namespace

std::string StatementYearBytes()
{
    std::string text
        = "\"利用日\",\"利用店名・商品名\",\"利用者\",\"支払方法\",\"利用金額\",\"支払手数料\",\"支払総額\"\r\n";
    for (int i = 0; i < StatementYearRows; ++i) {
        // Rows spread evenly over the year: 0 to 416 fall in January, while 417 gives 5004 / 5000
        // and so February. The day below stops at 28, which is valid in each month.
        const int month = 1 + i * 12 / StatementYearRows;
        const int day = 1 + i % 28;
        const std::string amount = std::to_string(1 + i % 9) + "," + std::to_string(100 + i % 900);
        // Some hundreds of stores, as a household's year has.
        const std::string store = std::string(Stores[i % Stores.size()]) + " " + std::to_string(i % 300);
        text += "\"2026/" + std::to_string(month) + "/" + std::to_string(day) + "\",\"" + store
            + "\",\"本人\",\"1回払い\",\"" + amount + "\",\"0\",\"" + amount + "\"\r\n";
    }
    std::string bytes;
    Cp932Encoder encoder;
    (void)encoder.Append(text, bytes);
    return bytes;
}

std::vector<StoreRule> StatementYearRules()
{
    return { { RuleMatch::Contains, "スーパー", "食費" }, { RuleMatch::Contains, "薬局", "日用品" },
        { RuleMatch::Pattern, "ドラッグ|薬", "日用品" }, { RuleMatch::Contains, "書店", "教養" },
        { RuleMatch::Contains, "電力", "光熱費" }, { RuleMatch::Pattern, "^カフェ", "食費" },
        { RuleMatch::Contains, "弁当", "食費" }, { RuleMatch::Contains, "鉄道", "交通費" } };
}

// The process id keeps runs side by side apart. Within one process the path is the same each time,
// so only one object may live at once.
StatementYearFile::StatementYearFile()
    : path(std::filesystem::temp_directory_path() / ("statement_year_" + std::to_string(getpid()) + ".csv"))
{
    std::ofstream(path, std::ios::binary) << StatementYearBytes();
}

StatementYearFile::~StatementYearFile()
{
    std::filesystem::remove(path);
}
