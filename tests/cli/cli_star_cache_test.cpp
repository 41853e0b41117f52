// The star catalogue's checked copy in the user's cache, as runs of the program use it: a damaged copy
// is never read (no wrong ayanamsa, no failed run, no crash in the library) but made again from the
// catalogue; the cache keeps only entries that can still be used, and a bounded number of them.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "tests/cli/cli_test_support.h"

namespace fs = std::filesystem;

namespace {

// Births whose ayanamsa the library reads from the copy: one held on Aldebaran (the anchor stars'
// lines alone), one on Regulus (the whole copy).
const std::vector<std::vector<std::string>> kStarHeld = {
    {"--ayanamsa", "rohini-paksha"},
    {"--ayanamsa", "custom-star", "--set", "CustomStarCode=,alLeo"},
};

// The cache in a folder of the test (XDG_CACHE_HOME, put back afterwards).
class CliStarCacheTest : public CliTest {
protected:
    CliStarCacheTest() {
        if (const char* cache = std::getenv("XDG_CACHE_HOME")) m_saved = cache;
        ::setenv("XDG_CACHE_HOME", m_cache.c_str(), 1);
    }
    ~CliStarCacheTest() override {
        if (m_saved)
            ::setenv("XDG_CACHE_HOME", m_saved->c_str(), 1);
        else
            ::unsetenv("XDG_CACHE_HOME");
    }
    ProgramRun Chart(const std::vector<std::string>& choice) const {
        return Run(With({"chart"}, kCrowdedBirth, [&] {
            std::vector<std::string> more = {"--sections", "bodies"};
            more.insert(more.end(), choice.begin(), choice.end());
            return more;
        }()));
    }
    // The cache's entries.
    std::vector<fs::path> Entries() const {
        std::vector<fs::path> entries;
        std::error_code ec;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_cache / "kalomithra-hora", ec))
            entries.push_back(entry.path());
        std::ranges::sort(entries);
        return entries;
    }

    const fs::path m_cache = m_scratch.Path() / "cache";

private:
    std::optional<std::string> m_saved;
};

// Each of the entry's files damaged as a disk or a crash damages it: a line changed, the file cut short,
// a line of 3,000 characters added, the file emptied or gone. Each run still gives the chart of a sound cache,
// and the entry holds what it held before.
TEST_F(CliStarCacheTest, ADamagedCopyIsMadeAgainNeverRead) {
    std::vector<std::string> sound;
    for (const auto& choice : kStarHeld) {
        const ProgramRun run = Chart(choice);
        ASSERT_EQ(run.status, 0) << run.err;
        sound.push_back(run.out);
    }
    ASSERT_EQ(Entries().size(), 1u);
    const fs::path entry = Entries().front();
    const fs::path copies[] = {entry / "sefstars.txt", entry / "anchors" / "sefstars.txt"};
    for (const fs::path& copy : copies) ASSERT_TRUE(fs::is_regular_file(copy)) << copy;

    struct Damage {
        const char* name;
        std::optional<std::string> (*damage)(std::string); // nothing: the file removed
    };
    const Damage kDamages[] = {
        {"a line changed",
         [](std::string text) -> std::optional<std::string> {
             // Aldebaran's and Regulus's right ascension, a few hours off.
             for (const char* star : {"Aldebaran  ,alTau,ICRS,04", "Regulus    ,alLeo,ICRS,10"})
                 if (const std::size_t at = text.find(star); at != std::string::npos)
                     text[at + std::char_traits<char>::length(star) - 1] = '9';
             return text;
         }},
        {"cut short", [](std::string text) -> std::optional<std::string> { return text.substr(0, text.size() / 2); }},
        {"a long line added",
         [](std::string text) -> std::optional<std::string> { return text + std::string(3000, 'x') + ",alTau,ICRS\n"; }},
        {"emptied", [](std::string) -> std::optional<std::string> { return std::string(); }},
        {"removed", [](std::string) -> std::optional<std::string> { return std::nullopt; }},
    };
    for (const fs::path& copy : copies) {
        const std::string held = ReadWholeFile(copy);
        for (const Damage& damage : kDamages) {
            SCOPED_TRACE(testing::Message() << copy << ": " << damage.name);
            if (const std::optional<std::string> damaged = damage.damage(held))
                std::ofstream(copy, std::ios::binary | std::ios::trunc) << *damaged;
            else
                fs::remove(copy);
            for (std::size_t c = 0; c < kStarHeld.size(); ++c) {
                const ProgramRun run = Chart(kStarHeld[c]);
                EXPECT_EQ(run.status, 0) << run.err;
                EXPECT_EQ(run.out, sound[c]);
            }
            // Made again by the first run that needed it.
            EXPECT_EQ(ReadWholeFile(copy), held);
        }
    }
}

// An entry whose catalogue or program is gone can never be used again: a start that makes an entry
// removes it. So do those past the bound, the oldest first.
TEST_F(CliStarCacheTest, TheCacheKeepsOnlyEntriesThatCanStillBeUsed) {
    ASSERT_EQ(Chart({}).status, 0);
    ASSERT_EQ(Entries().size(), 1u);
    const fs::path kept = Entries().front();
    const std::string key = ReadWholeFile(kept / "key");
    // Entries of builds and catalogues gone, as an older program left them.
    const auto forged = [&](const std::string& name, const std::string& from, const std::string& to) {
        const fs::path made = kept.parent_path() / name;
        fs::copy(kept, made, fs::copy_options::recursive);
        std::string text = key;
        text.replace(text.find(from), from.size(), to);
        std::ofstream(made / "key", std::ios::binary | std::ios::trunc) << text;
        return made;
    };
    const std::size_t program = key.find("program ") + 8;
    const std::string programPath = key.substr(program, key.find(' ', program) - program);
    const fs::path goneProgram = forged("stars-0000000000000001", programPath, programPath + "-deleted");
    const std::size_t catalogue = key.find("catalogue ") + 10;
    const std::string cataloguePath = key.substr(catalogue, key.find(' ', catalogue) - catalogue);
    const fs::path goneCatalogue = forged("stars-0000000000000002", cataloguePath, "/nowhere/sefstars.txt");
    const fs::path halfMade = kept.parent_path() / "stars-0000000000000003";
    fs::create_directory(halfMade); // no key: never whole
    // A new entry is made when the program's catalogue changes: a new data folder's.
    fs::remove_all(kept);
    ASSERT_EQ(Chart({}).status, 0);
    for (const fs::path& gone : {goneProgram, goneCatalogue, halfMade}) EXPECT_FALSE(fs::exists(gone)) << gone;
    EXPECT_EQ(Entries().size(), 1u);

    // Many usable entries: the newest kept, up to the bound.
    const fs::path now = Entries().front();
    for (int i = 0; i < 40; ++i) {
        const fs::path copy = now.parent_path() / ("stars-10000000000000" + std::to_string(10 + i));
        fs::copy(now, copy, fs::copy_options::recursive);
    }
    fs::remove_all(now);
    ASSERT_EQ(Chart({}).status, 0);
    EXPECT_LE(Entries().size(), 16u);
    EXPECT_GE(Entries().size(), 2u);
}

} // namespace
