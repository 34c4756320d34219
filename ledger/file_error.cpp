/*
 * Builds the Japanese text of a failed read or save in two layers. The reason functions turn an
 * errno value, a file kind, or a record or write fault into one explanation; the message functions
 * put the file's name before it, with a line break between. The note about the old file is a
 * separate last step, so a caller can leave it out.
 */
#include "file_error.h"

#include <cerrno>

namespace {

const std::string LineBreak = "\r\n";

} // namespace

FileError ReadFailure(std::string_view fileName, std::string_view reason)
{
    return FileError { "ファイル「" + std::string(fileName) + "」を読み込めませんでした。" + LineBreak
        + std::string(reason) };
}

FileError UnsavedFile(std::string_view fileName, std::string_view reason)
{
    return FileError { "ファイル「" + std::string(fileName) + "」を保存できませんでした。" + LineBreak
        + std::string(reason) };
}

void NoteOldFileKept(FileError& error)
{
    error.message += LineBreak + "前に保存した内容はそのまま残っています。";
}

FileError SaveFailure(std::string_view fileName, std::string_view reason)
{
    // The same text as an unsaved file plus the note, so it fits only where an old file exists.
    FileError error = UnsavedFile(fileName, reason);
    NoteOldFileKept(error);
    return error;
}

std::string ReadReason(const WholeFileError& error)
{
    switch (error.kind) {
    case WholeFileError::Kind::System:
        return SystemReason(error.error);
    case WholeFileError::Kind::Folder:
        // A folder is reported by its kind, so the wording of the matching errno value is borrowed
        // here.
        return SystemReason(EISDIR);
    case WholeFileError::Kind::Pipe:
        return "普通のファイルではなく、名前付きパイプです。";
    case WholeFileError::Kind::Device:
        return "普通のファイルではなく、デバイスです。";
    case WholeFileError::Kind::Socket:
        return "普通のファイルではなく、ソケットです。";
    case WholeFileError::Kind::TooLarge:
        // Whole megabytes, rounded down by the integer division.
        return "ファイルが大きすぎます。帳簿のファイルとして読めるのは "
            + std::to_string(LargestReadableFile / (1024 * 1024)) + " MB までです。";
    }
    return SystemReason(error.error);
}

std::string WriteProtectedReason()
{
    return "ファイルが読み取り専用になっています。書き込みを許可してから保存してください。";
}

std::string SystemReason(int error)
{
    switch (error) {
    case ENOENT:
        return "ファイルが見つかりません。";
    case EACCES:
    case EPERM:
        return "ファイルまたはフォルダにアクセスする権限がありません。";
    case EROFS:
        return "書き込みが禁止されたドライブです。";
    case ENOSPC:
    case EDQUOT:
        return "ディスクの空き領域が足りません。";
    case EISDIR:
        return "同じ名前のフォルダがあります。";
    case ENAMETOOLONG:
        return "ファイル名が長すぎます。";
    case ELOOP:
        return "シンボリックリンクが循環しています。";
    case EIO:
        return "ディスクの読み書き中にエラーが起きました。";
    default:
        // An errno value without wording of its own still shows its number, so the cause can be
        // looked up.
        return "システムエラーが起きました（エラー番号 " + std::to_string(error) + "）。";
    }
}

std::string RecordReason(std::string_view place, const ReadError& error)
{
    // The end of the file has no line of its own worth naming: a file cut at
    // a record boundary ends before the record it lacks.
    if (error.fault == ReadFault::UnexpectedEnd) {
        return "ファイルが途中で終わっています（" + std::string(place) + "を読んでいるところ）。";
    }
    std::string where = std::string(place) + "（" + std::to_string(error.line) + "行目）";
    switch (error.fault) {
    // Answered by the early return above, so this case is not reached.
    case ReadFault::UnexpectedEnd:
        break;
    case ReadFault::NotANumber:
        return where + "に数値でない値「" + error.item + "」があります。";
    case ReadFault::OutOfRange:
        return where + "の数値「" + error.item + "」が範囲を超えています。";
    case ReadFault::BadText:
        return where + "に Shift_JIS の文字として読めないデータがあります。";
    }
    return where + "を読み込めません。";
}

std::string WriteReason(std::string_view place, const WriteFault& fault)
{
    switch (fault.kind) {
    case WriteFault::Kind::Unencodable:
        return std::string(place) + "に、ファイルに保存できない文字「" + fault.character + "」があります。" + LineBreak
            + "この文字を消すか、別の文字に置き換えてから保存してください。";
    case WriteFault::Kind::NotFinite:
        return std::string(place) + "が大きすぎて保存できません。";
    case WriteFault::Kind::NoConverter:
        // The fault lies in the system's C library, not in the item, so place is left out.
        return "Shift_JIS への文字コード変換が、このシステムでは使えません。";
    }
    return std::string(place) + "を保存できません。";
}
