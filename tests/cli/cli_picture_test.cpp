// `kalomithra picture`: bad picture options told as every bad input is, and a program without the
// window's drawing beside it saying on one line that it draws no pictures. (What the pictures hold is
// tested beside the window, in views_tests.)
#include <filesystem>

#include "tests/cli/cli_test_support.h"

namespace {

class CliPictureTest : public CliTest {};

const std::vector<std::string> kDelhi = {"--date", "1962-02-04", "--time", "05:00", "--zone", "+5:30",
                                         "--place", "New Delhi"};

TEST_F(CliPictureTest, BadPictureOptionsAreToldOnOneLineWithStatusTwo) {
    if (!PicturesBuilt()) GTEST_SKIP() << "built without the window's drawing";
    struct BadPicture {
        std::vector<std::string> options;
        const char* argument;
        const char* expected;
    };
    const std::string svg = (m_scratch.Path() / "chart.svg").string();
    const BadPicture cases[] = {
        {{"--chart", "western"}, "--chart", "(the names: south, north, east, sarvatobhadra"},
        {{"--varga", "D-7000"}, "--varga", "\"D-7000\" is no varga"},
        {{"--varga", "D-1,D-9"}, "--varga", "one label"},
        {{"--size", "big"}, "--size", "no size"},
        {{"--size", "600x"}, "--size", "no size"},
        {{"--size", "20"}, "--size", "50 to 10000"},
        {{"--size", "2000mm"}, "--size", "50 to 10000"},
        {{"--size", "1e300"}, "--size", "a side of 1e+300 pixels"},
        {{"--size", "infx600"}, "--size", "a side of inf pixels"},
        {{"--format", "jpeg"}, "--format", "expected svg, png or pdf"},
        {{"--format", "png", "--output", svg}, "--format", "does not match"},
        {{"--output", (m_scratch.Path() / "chart.jpg").string()}, "--output", "ends in none of"},
    };
    for (const BadPicture& bad : cases) {
        const ProgramRun run = Run(With({"picture"}, kDelhi, bad.options));
        EXPECT_EQ(run.status, 2) << bad.options[0] << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << bad.options[0];
        EXPECT_EQ(run.err.find("kalomithra: " + std::string(bad.argument) + ": "), 0u) << run.err;
        EXPECT_NE(run.err.find(bad.expected), std::string::npos) << run.err;
        EXPECT_EQ(std::ranges::count(run.err, '\n'), 1) << run.err;
        EXPECT_FALSE(std::filesystem::exists(svg));
    }
    // A batch's picture options without a folder for the pictures.
    const std::string input = m_scratch.Write("births.csv", "name,date,time,zone,place\nA,1962-02-04,05:00,,New Delhi\n").string();
    const ProgramRun batch = Run({"batch", "--input", input, "--chart", "kota"});
    EXPECT_EQ(batch.status, 2);
    EXPECT_NE(batch.err.find("--pictures"), std::string::npos) << batch.err;
}

// Each good row's picture in the folder, named in its line; a bad row has none. Two processes draw them.
TEST_F(CliPictureTest, ABatchDrawsEachGoodRowsPictureAndNamesIt) {
    if (!PicturesBuilt()) GTEST_SKIP() << "built without the window's drawing";
    const std::string input = m_scratch.Write("births.csv", "name,date,time,zone,lon,lat\n"
                                                            "A/1,1962-02-04,05:00,+5:30,77.2,28.6\n"
                                                            "B,1990-13-15,10:15,+5:30,80.3,13.1\n"
                                                            "C,1990-05-15,10:15,+5:30,80.3,13.1\n")
                                  .string();
    const std::filesystem::path folder = m_scratch.Path() / "drawn" / "charts";
    const ProgramRun run = Run({"batch", "--input", input, "--jobs", "2", "--sections", "bodies", "--pictures",
                                folder.string(), "--chart", "north", "--picture-format", "png"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    const std::pair<int, const char*> drawn[] = {{0, "2-A_1.png"}, {2, "4-C.png"}};
    for (const auto& [line, file] : drawn) {
        const nlohmann::json row = nlohmann::json::parse(lines[line]);
        ASSERT_TRUE(row.contains("picture")) << lines[line];
        EXPECT_EQ(row["picture"], (folder / file).string());
        EXPECT_TRUE(ReadWholeFile(folder / file).starts_with("\x89PNG\r\n")) << file;
    }
    EXPECT_FALSE(nlohmann::json::parse(lines[1]).contains("picture"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
}

// The program alone, as a build without Qt has it: the picture command and a batch's pictures say so.
TEST_F(CliPictureTest, WithoutTheDrawingProgramPicturesAreToldAsNotBuilt) {
    const std::filesystem::path alone = m_scratch.Path() / "alone" / "kalomithra";
    std::filesystem::create_directories(alone.parent_path());
    std::filesystem::copy_file(KH_CLI_PROGRAM, alone);
    const std::string input = m_scratch.Write("births.csv", "name,date,time,zone,place\nA,1962-02-04,05:00,,New Delhi\n").string();
    const std::vector<std::string> ini = {"--ini", m_ini.string()};
    const std::vector<std::vector<std::string>> runs = {
        With({"picture"}, kDelhi, ini),
        With({"batch", "--input", input, "--pictures", (m_scratch.Path() / "pictures").string()}, ini)};
    for (const auto& arguments : runs) {
        const ProgramRun run = RunProgram(alone.string(), arguments);
        EXPECT_EQ(run.status, 2) << arguments[0];
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_NE(run.err.find("chart pictures are not built in this kalomithra"), std::string::npos) << run.err;
        EXPECT_EQ(std::ranges::count(run.err, '\n'), 1) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(m_scratch.Path() / "pictures"));
}

// The SVG writer is a module loaded beside the program at the first SVG drawing: an installation without
// it says so on one line and writes no file, and draws its PNG pictures as before.
TEST_F(CliPictureTest, WithoutTheSvgModuleSvgPicturesAreToldAndPngPicturesDrawn) {
    if (!PicturesBuilt()) GTEST_SKIP() << "built without the window's drawing";
    namespace fs = std::filesystem;
    const fs::path built = fs::path(KH_CLI_PROGRAM).parent_path();
    const fs::path installed = m_scratch.Path() / "installed";
    fs::create_directories(installed / "bin");
    fs::create_directories(installed / "tvcore");
    for (const char* program : {"kalomithra", "kalomithra-pictures"})
        fs::copy_file(built / program, installed / "bin" / program);
    for (const char* folder : {"ephe", "atlas"})
        fs::create_directory_symlink(fs::canonical(built.parent_path() / "tvcore" / folder), installed / "tvcore" / folder);
    const std::string program = (installed / "bin" / "kalomithra").string();

    const fs::path svg = m_scratch.Path() / "chart.svg";
    const ProgramRun without = RunProgram(program, With({"picture"}, kDelhi, {"--ini", m_ini.string(), "--output", svg.string()}));
    EXPECT_EQ(without.status, 1) << without.err;
    EXPECT_TRUE(without.out.empty()) << without.out;
    EXPECT_EQ(without.err.find("kalomithra: SVG drawings cannot be written: " +
                               (installed / "bin" / "kalomithra-svg.so").string() + ": "),
              0u)
        << without.err;
    EXPECT_EQ(std::ranges::count(without.err, '\n'), 1) << without.err;
    EXPECT_FALSE(fs::exists(svg));

    const fs::path png = m_scratch.Path() / "chart.png";
    const ProgramRun drawn = RunProgram(program, With({"picture"}, kDelhi, {"--ini", m_ini.string(), "--output", png.string()}));
    EXPECT_EQ(drawn.status, 0) << drawn.err;
    EXPECT_TRUE(fs::exists(png));
}

} // namespace

namespace {

// A picture's file keeps every letter of the row's name, whatever its script, and a name longer than a
// file name may be is cut between two letters: the row keeps its picture. "Émile Zola" became
// "__mile_Zola", and a name of 300 characters lost its row ("File name too long").
TEST_F(CliPictureTest, APicturesFileKeepsTheLettersOfItsNameAndFitsTheFileSystem) {
    if (!PicturesBuilt()) GTEST_SKIP() << "built without the window's drawing";
    std::string longName;
    for (int i = 0; i < 150; ++i) longName += "\xC3\xA9"; // é, 300 bytes
    const std::string input = m_scratch.Write("births.csv", "name,date,time,zone,lon,lat\n"
                                                            "\xC3\x89mile Zola,1962-02-04,05:00,+5:30,77.2,28.6\n"
                                                            "\xE0\xA4\xB0\xE0\xA4\xBE\xE0\xA4\xAE,1962-02-04,05:00,+5:30,77.2,28.6\n" +
                                                                longName + ",1962-02-04,05:00,+5:30,77.2,28.6\n")
                                  .string();
    const std::filesystem::path folder = m_scratch.Path() / "drawn";
    const ProgramRun run = Run({"batch", "--input", input, "--sections", "bodies", "--pictures", folder.string(),
                                "--picture-format", "svg"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    // 255 bytes at most with the temporary file's ".tmp-" and ten digits, whole letters.
    const std::string longFile = "4-" + longName.substr(0, 2 * 117) + ".svg";
    const char* const kFiles[] = {"2-\xC3\x89mile_Zola.svg", "3-\xE0\xA4\xB0\xE0\xA4\xBE\xE0\xA4\xAE.svg", longFile.c_str()};
    for (int line = 0; line < 3; ++line) {
        SCOPED_TRACE(kFiles[line]);
        const nlohmann::json row = nlohmann::json::parse(lines[static_cast<std::size_t>(line)]);
        ASSERT_FALSE(row.contains("error")) << lines[static_cast<std::size_t>(line)];
        EXPECT_EQ(row.at("picture"), (folder / kFiles[line]).string());
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / kFiles[line]));
    }
    EXPECT_LE(longFile.size() + 15, 255u);
}


// A picture's file name holds nothing that changes how it shows, and every letter: "9-<U+202E>gnp.exe"
// named a file that showed as an .exe, and line and paragraph separators, U+FEFF, C1 controls and bidi
// marks were kept. The joiner some scripts spell with stays.
TEST_F(CliPictureTest, APicturesFileNameDropsWhatChangesHowItShows) {
    if (!PicturesBuilt()) GTEST_SKIP() << "built without the window's drawing";
    struct Name {
        const char* row;  // as the CSV holds it
        const char* file; // the picture's file
    };
    const Name kNames[] = {
        {"9-\xE2\x80\xAEgnp.exe", "2-9-gnp.exe.svg"},
        {"Ra\xE2\x80\xA8ma\xE2\x80\xA9\xEF\xBB\xBFkri\xC2\x85shna\xE2\x80\x8E", "3-Ramakrishna.svg"},
        {"\xE2\x81\xA6\xE0\xA4\x95\xE0\xA5\x8D\xE2\x80\x8D\xE0\xA4\xB7\xE2\x81\xA9",
         "4-\xE0\xA4\x95\xE0\xA5\x8D\xE2\x80\x8D\xE0\xA4\xB7.svg"},
    };
    std::string csv = "name,date,time,zone,lon,lat\n";
    for (const Name& name : kNames) csv += std::string(name.row) + ",1962-02-04,05:00,+5:30,77.2,28.6\n";
    const std::string input = m_scratch.Write("births.csv", csv).string();
    const std::filesystem::path folder = m_scratch.Path() / "drawn";
    const ProgramRun run = Run({"batch", "--input", input, "--sections", "bodies", "--pictures", folder.string(),
                                "--picture-format", "svg"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), std::size(kNames)) << run.out;
    for (std::size_t row = 0; row < std::size(kNames); ++row) {
        SCOPED_TRACE(kNames[row].file);
        EXPECT_EQ(nlohmann::json::parse(lines[row]).at("picture"), (folder / kNames[row].file).string());
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / kNames[row].file));
    }
}

} // namespace
