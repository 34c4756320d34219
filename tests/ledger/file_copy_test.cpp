#include "file_fixture.h"
#include "file_ops.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>

namespace {

struct CopyCase : NamedRow {
    // Puts the source at its path; empty where the copy must give what it
    // put there.
    void (*make)(const std::filesystem::path& source);
    int error; // the errno value the copy fails with, else 0
};

std::string Varied(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 7919) >> 3);
    }
    return bytes;
}

const CopyCase CopyCases[] {
    { { "empty" }, [](const auto& source) { PutFile(source, ""); }, 0 },
    { { "largerThanOneBuffer" }, [](const auto& source) { PutFile(source, Varied(300 * 1024 + 17)); }, 0 },
    { { "missing" }, [](const auto&) {}, ENOENT },
    { { "fifo" }, [](const auto& source) { ASSERT_EQ(mkfifo(source.c_str(), 0600), 0); }, EINVAL },
    { { "folder" }, [](const auto& source) { std::filesystem::create_directory(source); }, EINVAL },
};

class FileCopyTest : public testing::TestWithParam<CopyCase> { };

// A copy gives every byte of a regular file and nothing else; a name that
// is no regular file is refused without waiting on it, and the new file
// stays empty.
TEST_P(FileCopyTest, CopiesOnlyRegularFilesWhole)
{
    TempFolder folder;
    const auto source = folder.path() / "source";
    GetParam().make(source);
    const auto target = folder.path() / "target";
    FileOps& ops = SystemFileOps();
    auto file = ops.Create(target, std::nullopt);
    ASSERT_TRUE(file.has_value());
    const SystemResult copied = ops.Copy(*file, source);
    ASSERT_TRUE(ops.Close(*file).has_value());
    if (GetParam().error != 0) {
        ASSERT_FALSE(copied.has_value());
        EXPECT_EQ(copied.error(), GetParam().error);
        EXPECT_EQ(FileBytes(target), "");
    } else {
        ASSERT_TRUE(copied.has_value()) << copied.error();
        EXPECT_EQ(FileBytes(target), FileBytes(source));
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, FileCopyTest, testing::ValuesIn(CopyCases), RowName());

} // namespace
