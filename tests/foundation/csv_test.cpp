/*
 * Fixes how table text is split into cells and how cells become typed rows. CSVReader handles
 * lines, quotes and escapes, and CSVDataLoader puts its rows into a model by position, or throws a
 * TableError that says where a cell failed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/csv_data_loader.h"
#include "foundation/data_model/rows.h"
#include "foundation/table_error.h"

namespace Nimbra {
namespace {

using Rows = std::vector<CSVReader::Row>;

// Some results are easy to break: blank lines and leading tabs vanish, a written \n becomes a line
// break, and text before an opening quote is dropped. Inside quotes a carriage return turns into a
// line break of its own, so "\r\n" gives two. A quote that is not closed ends the reading and its
// row is lost.
TEST(CSVReader, FollowsTheGamesGrammar) {
    const std::pair<const char*, Rows> cases[] = {
        {"a,b,", {{"a", "b", ""}}},
        {" a , b", {{" a ", " b"}}},
        {"\r\n\t\ta\r\n\r\nb", {{"a"}, {"b"}}},
        {"\xEF\xBB\xBFk,한", {{"\xEF\xBB\xBFk", "한"}}},
        {R"(a\nb,c)", {{"a\nb", "c"}}},
        {R"("a,""b""",c)", {{R"(a,"b")", "c"}}},
        {R"(a,"b")", {{"a", "b"}}},
        {R"("a",)", {{"a", ""}}},
        {R"("",x)", {{"", "x"}}},
        {R"(dropped"kept",x)", {{"kept", "x"}}},
        {"a,\"\nb", {{"a", ""}, {"b"}}},
        {"\"a\n\tb\",c", {{"a\n\tb", "c"}}},
        {"\"a\r\nb\",c", {{"a\n\nb", "c"}}},
        {"a\n\"never closed\nb\n", {{"a"}}},
    };
    for (const auto& [text, expected] : cases) {
        Rows rows;
        CSVReader reader(text);
        while (const auto row = reader.ReadRow()) rows.push_back(*row);
        EXPECT_EQ(rows, expected) << text;
    }
}

// Rows with an empty first cell are passed over, even ahead of the header, so "any,header" is the
// header here. Surplus cells are ignored, missing ones become "" or 0, and "null" stays a plain
// text at this level.
TEST(CSVDataLoader, BindsByPositionAfterTheHeader) {
    const auto rows =
        CSVDataLoader<DataModel::DayModel>().Deserialize(",note\nany,header\nA, +3 ,null,1,extra\n,9,x\nB,-2", "Days");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(DataModel::DayModel(rows[0]).Columns(), std::tuple("A", 3, "null", 1));
    EXPECT_EQ(DataModel::DayModel(rows[1]).Columns(), std::tuple("B", -2, "", 0));
}

// The second row has an empty cell where a number belongs. That is an error, unlike a cell missing
// from the end of a row, and rows and columns are counted from 1.
TEST(CSVDataLoader, NamesTheCellThatDoesNotConvert) {
    EXPECT_THAT([] { CSVDataLoader<DataModel::DayModel>().Deserialize("h\nA,1\nB,,x", "Days"); },
                testing::ThrowsMessage<TableError>(testing::HasSubstr("Days, data row 2: column 2")));
    EXPECT_THROW(CSVDataLoader<DataModel::ServerInfoModel>().Deserialize("h\n1,v", "Servers"), TableError);
}

}  // namespace
}  // namespace Nimbra
