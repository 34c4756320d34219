#include "ledger_name.h"

#include <algorithm>
#include <array>

namespace {

// The file system's limit on one name, in bytes; the names are UTF-8.
constexpr std::size_t NameMax = 255;

// The longest file a ledger makes: the hidden temporary file of a save (as
// the atomic save names it), the lock file, a dated backup of each file
// (with the number of a second save in the same second), and the copy a
// damaged side file is kept under.
std::size_t LongestFileName(const std::string& name)
{
    const std::array<std::string, 6> names { "." + name + ".ekb.0123abcd.tmp", "." + name + "_M.json.0123abcd.tmp",
        LockFileName(name), name + "_20240101-120000-99_L", name + "_20240101-120000-99_M.json",
        name + "_M.damaged-20240101-120000.json" };
    return std::ranges::max(names, {}, &std::string::size).size();
}

bool HoldsControlCharacter(const std::string& name)
{
    return std::ranges::any_of(name, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

} // namespace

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

std::expected<void, FileError> CheckNewLedgerName(const std::string& name)
{
    if (auto checked = CheckLedgerName(name); !checked) {
        return checked;
    }
    if (HoldsControlCharacter(name)) {
        return std::unexpected(
            FileError { "帳簿の名前に改行やタブは使えません。\r\n改行やタブのない名前を付けてください。" });
    }
    if (LongestFileName(name) > NameMax) {
        const std::size_t bytes = NameMax - (LongestFileName(name) - name.size());
        return std::unexpected(
            FileError { "帳簿の名前が長すぎて、ファイル名にできません。\r\n全角で" + std::to_string(bytes / 3)
                + "文字、半角で" + std::to_string(bytes) + "文字までの名前を付けてください。" });
    }
    return {};
}

std::string LockFileName(const std::string& name)
{
    return "." + name + ".lock";
}
