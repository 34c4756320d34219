/*
 * Words the faults of opening and reading a statement file as Japanese messages for the user.
 */
#include "statement_messages.h"

#include "file_error.h"

std::string StatementFileFault(const WholeFileError& error, std::string_view fileName)
{
    const std::string reason = error.kind == WholeFileError::Kind::TooLarge
        ? "ファイルが大きすぎます。明細のファイルとして読めるのは "
            + std::to_string(LargestReadableFile / (1024 * 1024)) + " MB までです。"
        : ReadReason(error);
    return "明細のファイル「" + std::string(fileName) + "」を読み込めませんでした。\r\n" + reason;
}

std::string StatementFault(const StatementError& error)
{
    if (error.kind == StatementError::Kind::UnknownLayout) {
        return "明細の形式が分かりません。";
    }
    if (error.line > 0) {
        return "明細の " + std::to_string(error.line) + " 行目を読めません。" + error.reason;
    }
    return error.reason;
}
