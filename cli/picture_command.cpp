/*
 * Reads the picture options into a PictureRequest, then draws or writes pictures through one
 * drawer kept in a function-local static. ReadPictureRequest checks the format against the output
 * file's ending, takes the chart form and exactly one varga, and turns the size into pixels,
 * converting millimetres at the resolution in force. The drawer comes from SetPictureDrawer;
 * without one, EnsurePictureDrawer hands the whole run to the program beside this one. For a
 * batch, RemoveStaleBatchPictures runs before the first write and matches the names that
 * WriteBatchPicture gives, "<line>-<name><ending>", each cut to fit the file-name limit.
 */
#include "cli/picture_command.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "cli/chart_sections.h"
#include "cli/choice_names.h"
#include "cli/cli_errors.h"
#include "cli/notices.h"
#include "cli/program_beside.h"
#include "core/text_format.h"
#include "core/visible_text.h"
#include "core/whole_file_writer.h"

namespace {

// Built on the first call and empty until SetPictureDrawer fills it. EnsurePictureDrawer tests
// whether it is empty.
PictureDrawer& Drawer() {
    static PictureDrawer drawer;
    return drawer;
}

// Sides from a postage stamp to a poster at print resolution.
constexpr int kLeastSide = 50;
constexpr int kMostSide = 10000;
constexpr double kMillimetresPerInch = 25.4;
// A size in pixels is one of the screen, 96 to the inch; one in millimetres is drawn for print.
constexpr int kScreenDotsPerInch = 96;
// The default resolution for sizes in millimetres: 120mm at 300 dpi is 120 * 300 / 25.4 ≈ 1417.3,
// which rounds to 1417 pixels.
constexpr int kPrintDotsPerInch = 300;

// Ties the name typed to the format option, the file ending that names the same format, and the
// format's value.
struct Ending {
    const char* format;
    const char* ending;
    PictureFormat value;
};
constexpr Ending kEndings[] = {{"svg", ".svg", PictureFormat::kSvg},
                               {"png", ".png", PictureFormat::kPng},
                               {"pdf", ".pdf", PictureFormat::kPdf}};

std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string_view EndingOfFormat(PictureFormat format) {
    // The format must be one of the three in kEndings, as ReadFormat only returns, because the
    // search result is dereferenced without a check.
    return std::ranges::find_if(kEndings, [format](const Ending& e) { return e.value == format; })->ending;
}

const Ending* EndingOfFile(const std::string& path) {
    // The extension keeps its dot and is lowered, so "Chart.PNG" matches ".png". A path with no
    // extension gives "", which matches no row.
    const std::string ending = Lowered(std::filesystem::path(path).extension().string());
    const auto found = std::ranges::find_if(kEndings, [&](const Ending& e) { return ending == e.ending; });
    return found == std::end(kEndings) ? nullptr : found;
}

// With no format typed, the output's ending decides, and svg is used when there is no output. A
// typed format must be known, and it must agree with the ending when the ending is one of the
// three. With an unknown ending such as "chart.img", a typed format is accepted as it stands.
PictureFormat ReadFormat(const std::string& format, const std::string& outputPath,
                             const std::string& formatOption) {
    const Ending* ofFile = outputPath.empty() ? nullptr : EndingOfFile(outputPath);
    if (format.empty()) {
        // No format was typed and the ending names none, so nothing tells which format to write.
        if (!outputPath.empty() && !ofFile)
            throw InputError("--output", "\"" + outputPath + "\" ends in none of .svg, .png, .pdf; give " +
                                             formatOption + " svg, png or pdf");
        return ofFile ? ofFile->value : PictureFormat::kSvg;
    }
    const auto found = std::ranges::find_if(kEndings, [&](const Ending& e) { return format == e.format; });
    if (found == std::end(kEndings))
        throw InputError(formatOption, "unknown picture format \"" + format + "\"; expected svg, png or pdf");
    if (ofFile && ofFile->value != found->value)
        throw InputError(formatOption, format + " does not match the ending of \"" + outputPath + "\"");
    return found->value;
}

const PictureForm& ReadForm(const std::string& chart) {
    // The choice's value indexes kPictureForms; the reference returned points into that constant
    // table.
    return kPictureForms[ReadChoice(PictureChoices(), chart).value];
}

int ReadVarga(const std::string& varga) {
    // One label can yield several columns, and only a label that gives exactly one is accepted.
    const std::vector<int> columns = ReadVargaColumns(varga, "--varga");
    if (columns.size() != 1)
        throw InputError(
            "--varga", "\"" + varga + "\" names several vargas; expected one label such as D-1, D-9 or D-60");
    return columns.front();
}

// "600", "800x600", "120mm" or "120x90mm": width and height in pixels, or in millimetres.
struct TypedSize {
    double width = 0;
    double height = 0;
    bool millimetres = false;
};

// Any "mm" suffix is stripped first, and the rest is split at its first lowercase 'x'. "800x600"
// gives 800 by 600, and "120mm" gives 120 by 120 millimetres. "800X600", "x600" and "800x" are all
// refused.
TypedSize ReadSize(const std::string& text) {
    const auto refuse = [&] {
        return InputError("--size", "\"" + text + "\" is no size; expected pixels as 600 or 800x600, or "
                                                  "millimetres as 120mm or 120x90mm");
    };
    TypedSize size;
    std::string_view rest = text;
    if (rest.ends_with("mm")) {
        size.millimetres = true;
        rest.remove_suffix(2);
    }
    const auto number = [&](std::string_view part) {
        double value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The number must fill its whole part and exceed zero; the negated test also refuses NaN.
        // "inf" and "1e300" pass here and are refused by Pixels.
        if (error != std::errc() || end != part.data() + part.size() || part.empty() || !(value > 0)) throw refuse();
        return value;
    };
    const std::size_t by = rest.find('x');
    size.width = number(rest.substr(0, by));
    // A third side is refused: "800x600x5" leaves "600x5" for the height, which does not parse
    // whole.
    size.height = by == std::string_view::npos ? size.width : number(rest.substr(by + 1));
    return size;
}

// Millimetres become side * dpi / 25.4, and pixels pass unchanged, whatever the dpi. The range
// test is negated so that NaN and infinity fail it too.
int Pixels(double side, const TypedSize& size, int dotsPerInch) {
    const double pixels = size.millimetres ? side * dotsPerInch / kMillimetresPerInch : side;
    // Told as a number however large it was typed ("1e300", "inf"): no conversion to an integer first.
    if (!(pixels >= kLeastSide && pixels <= kMostSide))
        throw InputError("--size", "a side of " + FormatText("%.6g", pixels) + " pixels; expected " +
                                       std::to_string(kLeastSide) + " to " + std::to_string(kMostSide));
    // Rounds half up, for example 599.5 becomes 600.
    return static_cast<int>(pixels + 0.5);
}

// The longest file name Linux's file systems take, in bytes (NAME_MAX), less what the temporary file
// the picture is written to adds: a picture's temporary is named after it whole, so that a batch's start
// tells the temporaries its pictures left (RemoveStaleBatchPictures).
constexpr std::size_t kLongestFileName = 255 - kTemporaryNameSuffixBytes;

// A birth's name as a part of a file name of at most `room` bytes: its letters kept, whatever their
// script (UTF-8), the characters that change how a name shows dropped (WithoutControls), each other
// ASCII character but a letter, a digit, '.', '_' and '-' made '_', and bytes that are not UTF-8 made
// U+FFFD; cut to `room` between two characters.
std::string SafeName(const std::string& name, std::size_t room) {
    // Controls are dropped first. Every ASCII character other than a letter, digit, '.', '_' or
    // '-' then becomes '_', which removes quotes and backslashes before the JSON dump below.
    std::string ascii = WithoutControls(name);
    for (char& c : ascii)
        if (static_cast<unsigned char>(c) < 0x80 && !std::isalnum(static_cast<unsigned char>(c)) && c != '.' &&
            c != '_' && c != '-')
            c = '_';
    // With no quote, backslash or control character left, the JSON library changes only what is not UTF-8.
    const std::string quoted = nlohmann::json(ascii).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Strips the two quotes that the dump puts around the string.
    std::string safe = quoted.substr(1, quoted.size() - 2);
    // Cuts at `room` bytes, backing off over UTF-8 continuation bytes (10xxxxxx) so that no
    // character is split. With "abcdé" (6 bytes) and room 5, byte 5 is a continuation byte, so the
    // cut moves to 4 and leaves "abcd".
    if (safe.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(safe[cut]) & 0xC0) == 0x80) --cut;
        safe.resize(cut);
    }
    return safe;
}

} // namespace

// The --chart help lists the forms of kPictureForms. CLI11 checks --dpi and --theme while parsing,
// and ReadPictureRequest checks the other options.
void AddPictureOptions(CLI::App& command, PictureArguments& arguments) {
    std::string charts;
    for (const PictureForm& form : kPictureForms) charts += (charts.empty() ? "" : ", ") + std::string(form.name);
    command.add_option("--chart", arguments.chart, "What to draw: " + charts + " (default south)")
        ->option_text("CHART");
    command.add_option("--varga", arguments.varga, "The varga of a chart: D-1 (default), D-9, ... D-144")
        ->option_text("VARGA");
    command.add_option("--size", arguments.size,
                       "Pixels, 600 (default) or 800x600, or millimetres, 120mm or 120x90mm")
        ->option_text("SIZE");
    command.add_option("--dpi", arguments.dotsPerInch,
                       "Dots per inch: of a size in millimetres (default 300), the picture's size on paper "
                       "otherwise (default 96)")
        ->check(CLI::Range(36, 2400))
        ->option_text("N");
    command.add_flag("--no-data", arguments.noData, "Leave out the birth's data under or beside the figure");
    command.add_option("--theme", arguments.theme, "light (default) or dark: light lines and texts on a dark ground")
        ->check(CLI::IsMember({"light", "dark"}))
        ->option_text("THEME");
}

PictureRequest ReadPictureRequest(const PictureArguments& arguments, const std::string& format,
                                  const std::string& outputPath, const std::string& formatOption) {
    PictureRequest request;
    request.format = ReadFormat(format, outputPath, formatOption);
    // Only SVG, which is text, may go to a terminal when no --output is given.
    if (request.format != PictureFormat::kSvg && outputPath.empty() && ::isatty(STDOUT_FILENO))
        throw InputError("--output", "a PNG or PDF picture is not written to a terminal; give --output FILE");
    request.form = ReadForm(arguments.chart);
    request.varga = ReadVarga(arguments.varga);
    const TypedSize size = ReadSize(arguments.size);
    // An explicit --dpi wins. Otherwise sizes in millimetres use 300 and pixel sizes use 96, which
    // for pixels sets only the size on paper, not the pixel count.
    request.dotsPerInch = arguments.dotsPerInch > 0 ? arguments.dotsPerInch
                          : size.millimetres        ? kPrintDotsPerInch
                                                    : kScreenDotsPerInch;
    request.millimetres = size.millimetres;
    request.width = Pixels(size.width, size, request.dotsPerInch);
    request.height = Pixels(size.height, size, request.dotsPerInch);
    request.birthData = !arguments.noData;
    request.dark = arguments.theme == "dark";
    request.ayanamsa = AyanamsaInForce();
    // Notices from the drawer are told through TellNotice.
    request.notice = TellNotice;
    return request;
}

void SetPictureDrawer(PictureDrawer drawer) {
    // Replaces any drawer set before.
    Drawer() = std::move(drawer);
}

void EnsurePictureDrawer(char** argv, const std::string& argument) {
    // With a drawer linked in, nothing more is needed. Otherwise the process is replaced and never
    // returns here.
    if (Drawer()) return;
    const std::filesystem::path drawing = ProgramBeside("kalomithra-pictures");
    if (drawing.empty())
        throw InputError(argument, "chart pictures are not built in this kalomithra: it was built without Qt, "
                                   "and no kalomithra-pictures stands beside it");
    HandRunTo(drawing, argv);
}

std::string DrawPicture(CTavroDoc& document, const PictureRequest& request) {
    // A drawer must be in place first: calling an empty std::function throws
    // std::bad_function_call.
    return Drawer()(document, request);
}

void RemoveStaleBatchPictures(const std::string& folder, const PictureRequest& request) {
    const std::string_view ending = EndingOfFormat(request.format);
    RemoveStaleTemporaries(folder, [ending](std::string_view written) {
        // A name matches when it begins with one or more digits, has a non-digit after them, and
        // ends with the format's ending. After the digits must come either a '-' or the ending
        // alone. "12-Ravi.png" and "12.png" match, while "12x.png" and ".png" do not.
        const std::size_t digits = written.find_first_not_of("0123456789");
        return digits != 0 && digits != std::string_view::npos && written.ends_with(ending) &&
               (written[digits] == '-' || digits + ending.size() == written.size());
    });
}

std::string WriteBatchPicture(CTavroDoc& document, const PictureRequest& request, const std::string& folder,
                              int line, const std::string& name) {
    const std::string_view ending = EndingOfFormat(request.format);
    std::string file = std::to_string(line);
    // The room left for the name is the limit less the line's digits, the '-' and the ending.
    const std::size_t room = kLongestFileName - file.size() - 1 - ending.size();
    // An empty name gives "<line><ending>" with no '-', the second form RemoveStaleBatchPictures
    // matches.
    if (!name.empty()) file += "-" + SafeName(name, room);
    const std::string path = (std::filesystem::path(folder) / (file + std::string(ending))).string();
    // Works on a copy so the caller's request keeps no name, and the name goes into the picture's
    // data.
    PictureRequest named = request;
    named.name = name;
    // The picture is drawn in full before anything is written, so errors from the drawer propagate
    // before any file is touched.
    const FileWriteResult written = WriteFileWhole(path, DrawPicture(document, named));
    if (!written.ok) throw ComputeError(written.message);
    return path;
}
