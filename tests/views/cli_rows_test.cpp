// The command line writes a body and a period as the window does: for the same chart file and the same
// (built-in) preferences, its body table rows are the rows of the window's Body table and its
// Vimsottari rows the rows of the dasa page, character for character.
#include <algorithm>

#include <gtest/gtest.h>

#include "cli/csv_reader.h"
#include "tests/cli/program_run.h"
#include "views/info/basic_info_tables.h"
#include "views/info/basic_info_view.h"
#include "views/periods/dasa_view.h"
#include "views_test_support.h"

namespace {

class CliRowsTest : public PaneTest {
protected:
    ProgramRun RunOn(const std::string& chartText, std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), {"--file", m_scratch.Write("birth.tvd", chartText).string(), "--ini",
                                           m_scratch.Write("empty.ini", "").string()});
        return RunProgram(KH_CLI_PROGRAM, arguments);
    }
    ScratchFolder m_scratch{"kh-cli-rows"};
};

std::string Trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(' ');
    return first == std::string::npos ? "" : line.substr(first);
}

TEST_F(CliRowsTest, BodyRowsAreTheBodyTablesRows) {
    for (const std::string* text : {&kChennaiChartText, &kCrowdedBirthText}) {
        ASSERT_TRUE(m_document.ReadChartText(*text, "birth.tvd").ok());
        CBasicInfoView view;
        view.SetDocument(&m_document);
        view.SetMode(kTableLongitudes);
        ASSERT_GT(view.RowCount(), 10);

        const ProgramRun run = RunOn(*text, {"chart", "--format", "csv", "--sections", "bodies"});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<CsvRecord> records = ReadCsvRecords(run.out, "output");
        const auto header = std::ranges::find_if(records, [](const CsvRecord& r) { return r.fields[0] == "Body"; });
        ASSERT_NE(header, records.end());
        ASSERT_GE(records.end() - header - 1, view.RowCount());
        for (int r = 0; r < view.RowCount(); ++r) {
            std::vector<std::string> cells;
            // The CSV's cells carry no padding.
            for (int c = 0; c < view.ColumnCount(); ++c) {
                std::string cell = Trimmed(view.CellText(r, c));
                cell.erase(cell.find_last_not_of(' ') + 1);
                cells.push_back(cell);
            }
            EXPECT_EQ((header + 1 + r)->fields, cells) << r;
        }
    }
}

TEST_F(CliRowsTest, VimsottariRowsAreTheDasaPagesRows) {
    g_nSelectedDasa = 0;
    g_nCurrentDasaViewType = 0;
    g_nDasaCycleOffset = 0;
    for (const std::string* text : {&kChennaiChartText, &kCrowdedBirthText}) {
        ASSERT_TRUE(m_document.ReadChartText(*text, "birth.tvd").ok());
        m_document.m_dasaTree.nLevel = 0;
        ASSERT_TRUE(m_document.CalculateDasa().ok());
        CDasaView view;
        view.SetDocument(&m_document);
        view.resize(900, 900);
        view.show();
        view.OnInitialUpdate();
        // The page's rows: the lines after its level heading.
        const std::vector<std::string> page = Lines(view.PageText(true));
        const auto heading = std::ranges::find(page, " Maha Dasas:");
        ASSERT_NE(heading, page.end()) << view.PageText(true);
        std::vector<std::string> pageRows;
        for (auto line = heading + 1; line != page.end(); ++line)
            if (!line->empty()) pageRows.push_back(Trimmed(*line));
        ASSERT_EQ(pageRows.size(), 9u);

        const ProgramRun run = RunOn(*text, {"dasa", "--dasa", "vimsottari", "--levels", "1"});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> lines = Lines(run.out);
        const auto cliHeading = std::ranges::find(lines, " Maha Dasas:");
        ASSERT_NE(cliHeading, lines.end()) << run.out;
        std::vector<std::string> cliRows;
        for (auto line = cliHeading + 1; line != lines.end() && !line->empty(); ++line) cliRows.push_back(Trimmed(*line));
        EXPECT_EQ(cliRows, pageRows);
    }
}

} // namespace
