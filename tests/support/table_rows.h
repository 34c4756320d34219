// Rows of the table tests. A case starts with its row's name:
//
//     struct AmountCase : NamedRow { const char* typed; int stored; };
//     INSTANTIATE_TEST_SUITE_P(Table, AmountTest, testing::Values(AmountCase { "plain", "12", 12 }), RowName());
//
// so that the test's name carries the row's, and a failing row prints as its
// name rather than as the bytes of the case.
#pragma once

#include <concepts>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

struct NamedRow {
    const char* name;

    template <std::derived_from<NamedRow> Row> friend void PrintTo(const Row& row, std::ostream* os)
    {
        *os << row.name;
    }
};

// Names each instantiated test after its row.
struct RowName {
    template <std::derived_from<NamedRow> Row> std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};
