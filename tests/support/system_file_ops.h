// The system's own file operations under a test's: every call goes to
// SystemFileOps(), so that a test's operations write only the steps they
// make differ.
#pragma once

#include "file_ops.h"

class PassedOnFileOps : public FileOps {
public:
    std::expected<std::FILE*, int> Create(
        const std::filesystem::path& path, std::optional<std::filesystem::perms> permissions) override
    {
        return system.Create(path, permissions);
    }
    SystemResult Write(std::FILE* file, std::string_view bytes) override
    {
        return system.Write(file, bytes);
    }
    SystemResult Flush(std::FILE* file) override
    {
        return system.Flush(file);
    }
    SystemResult Sync(std::FILE* file) override
    {
        return system.Sync(file);
    }
    SystemResult Close(std::FILE* file) override
    {
        return system.Close(file);
    }
    SystemResult Rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        return system.Rename(from, to);
    }
    void Remove(const std::filesystem::path& path) override
    {
        system.Remove(path);
    }
    void SyncFolder(const std::filesystem::path& folder) override
    {
        system.SyncFolder(folder);
    }

protected:
    FileOps& system = SystemFileOps();
};
