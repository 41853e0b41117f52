// The command line writes a body and a period as the window does: for the same chart file and the same
// (built-in) preferences, its text's body table rows are the rows of the window's Body table and its
// Vimsottari rows the rows of the dasa page, character for character.
#include <algorithm>

#include <gtest/gtest.h>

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

        const ProgramRun run = RunOn(*text, {"chart", "--sections", "bodies"});
        ASSERT_EQ(run.status, 0) << run.err;
        // The text's table: its heading row under the title, each cell where its heading starts.
        const std::vector<std::string> lines = Lines(run.out);
        const auto title = std::ranges::find(lines, "Bodies");
        ASSERT_NE(title, lines.end()) << run.out;
        ASSERT_GE(lines.end() - title - 2, view.RowCount());
        const std::string& heading = *(title + 1);
        std::vector<std::size_t> starts;
        for (const char* column : {"Body", "Longitude", "Nakshatra", "Pada", "Rasi", "Navamsa"})
            starts.push_back(heading.find(column));
        ASSERT_EQ(static_cast<int>(starts.size()), view.ColumnCount());
        ASSERT_TRUE(std::ranges::is_sorted(starts) && starts.back() != std::string::npos) << heading;
        for (int r = 0; r < view.RowCount(); ++r) {
            const std::string& line = *(title + 2 + r);
            for (int c = 0; c < view.ColumnCount(); ++c) {
                const std::size_t start = starts[static_cast<std::size_t>(c)];
                // The window's last column ends where the text goes on with what the body stands in.
                const std::size_t end =
                    c + 1 < view.ColumnCount() ? starts[static_cast<std::size_t>(c) + 1] : heading.find("House");
                std::string cell = line.substr(std::min(start, line.size()), end - std::min(start, end));
                cell.erase(cell.find_last_not_of(' ') + 1);
                std::string want = view.CellText(r, c);
                want.erase(want.find_last_not_of(' ') + 1);
                EXPECT_EQ(cell, want) << line;
            }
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
