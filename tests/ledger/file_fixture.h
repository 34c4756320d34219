// Helpers of the file tests: a fresh temporary working folder per test, the
// bytes of a file, and a file-operations seam that fails one chosen step.
#pragma once

#include "file_ops.h"
#include "ledger.h"
#include "shown_day.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "mokuren-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
        }
        path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const
    {
        return path_;
    }

private:
    std::filesystem::path path_;
};

inline std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void PutFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// The names in a folder, to prove that nothing but the expected files (no
// temporary file) is left there.
inline std::set<std::string> FolderNames(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// A started year model as the main window's load leaves it.
inline Ledger StartedLedger()
{
    Ledger ledger;
    ShownDayModel shown;
    SetStartValues(ledger, shown);
    return ledger;
}

// Every step of a save, in the order a save takes them.
enum class SaveStep { Create, FirstWrite, SecondWrite, Flush, Sync, Close, Rename };

// The real file operations, except that the chosen step fails with the
// chosen errno the way the system would report it.
class FailingFileOps : public FileOps {
public:
    FailingFileOps(SaveStep step, int error)
        : step_(step)
        , error_(error)
    {
    }

    std::expected<std::FILE*, int> Create(
        const std::filesystem::path& path, std::optional<std::filesystem::perms> permissions) override
    {
        if (step_ == SaveStep::Create) {
            return std::unexpected(error_);
        }
        created_.insert(path);
        return real_.Create(path, permissions);
    }
    SystemResult Write(std::FILE* file, std::string_view bytes) override
    {
        ++writes_;
        if ((step_ == SaveStep::FirstWrite && writes_ == 1) || (step_ == SaveStep::SecondWrite && writes_ == 2)) {
            (void)real_.Write(file, bytes.substr(0, bytes.size() / 2)); // a disk fills up part way
            return std::unexpected(error_);
        }
        return real_.Write(file, bytes);
    }
    SystemResult Flush(std::FILE* file) override
    {
        return step_ == SaveStep::Flush ? std::unexpected(error_) : real_.Flush(file);
    }
    SystemResult Sync(std::FILE* file) override
    {
        return step_ == SaveStep::Sync ? std::unexpected(error_) : real_.Sync(file);
    }
    SystemResult Close(std::FILE* file) override
    {
        const SystemResult closed = real_.Close(file);
        return step_ == SaveStep::Close ? std::unexpected(error_) : closed;
    }
    SystemResult Rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        return step_ == SaveStep::Rename ? std::unexpected(error_) : real_.Rename(from, to);
    }
    void Remove(const std::filesystem::path& path) override
    {
        real_.Remove(path);
    }
    void SyncFolder(const std::filesystem::path& folder) override
    {
        real_.SyncFolder(folder);
    }

    int Writes() const
    {
        return writes_;
    }
    const std::set<std::filesystem::path>& Created() const
    {
        return created_;
    }

private:
    SaveStep step_;
    int error_;
    int writes_ = 0;
    std::set<std::filesystem::path> created_;
    FileOps& real_ = SystemFileOps();
};
