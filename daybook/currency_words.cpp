/*
 * Builds the total caption by exact match: "円" becomes "￥", but "円 " with a space stays.
 */
#include "currency_words.h"

bool IsYenWord(const QString& word)
{
    return word == QStringLiteral("￥") || word == QStringLiteral("\\") || word == QStringLiteral("円")
        || word == QStringLiteral("えん");
}

QString TotalCaption(const QString& word)
{
    return QStringLiteral("合計 ") + (IsYenWord(word) ? QStringLiteral("￥") : word);
}
