#include "ledger_name.h"

std::expected<void, FileError> CheckLedgerName(const std::string& name)
{
    if (name.empty()) {
        return std::unexpected(FileError { "帳簿の名前が空です。\r\n設定で帳簿の名前を付けてください。" });
    }
    if (name.find('\0') != std::string::npos) {
        return std::unexpected(
            FileError { "帳簿の名前に使えない文字が含まれています。\r\n設定で別の名前を付けてください。" });
    }
    if (name == "." || name == "..") {
        return std::unexpected(
            FileError { "帳簿の名前「" + name + "」はファイル名に使えません。\r\n設定で別の名前を付けてください。" });
    }
    if (name.find('/') != std::string::npos) {
        return std::unexpected(FileError {
            "帳簿の名前「" + name + "」には「/」を使えません。\r\n設定で「/」のない名前を付けてください。" });
    }
    return {};
}
