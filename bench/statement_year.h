// A year of fictional card statement rows, as the statement benchmarks read
// them: some hundreds of stores, in code page 932, in a file of its own.
#pragma once

#include "store_rules.h"

#include <filesystem>
#include <string>
#include <vector>

inline constexpr int StatementYearRows = 5000;

// The file's bytes: the card company's header, then the rows of 2026.
std::string StatementYearBytes();

// Rules that give most of the year's stores an item of the sample ledger.
std::vector<StoreRule> StatementYearRules();

// The year's file in the temporary folder while the object lives.
struct StatementYearFile {
    StatementYearFile();
    ~StatementYearFile();
    StatementYearFile(const StatementYearFile&) = delete;
    StatementYearFile& operator=(const StatementYearFile&) = delete;

    std::filesystem::path path;
};
