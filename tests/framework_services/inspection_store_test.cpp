/*
 * InspectionConfigStore loads an INI-style file into keys of the form "section::key". Flags
 * control whether sections are used and whether case is kept, and load chooses between merging and
 * overwriting. The tests then read entries back through get, set and keysOfSection. The
 * InspectionFile fixture writes each test's text to its own temporary file and removes it
 * afterwards. Among the tests, the first constructor flag turns sections on, and a false second
 * flag folds sections and keys to upper case. The file also covers the trimming, upper-casing and
 * comparison helpers of TextUtilities.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "InspectionConfigStore.h"
#include "TextUtilities.h"

namespace {

class InspectionFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep the file name apart across parallel test processes and
        // across tests.
        path_ = std::filesystem::temp_directory_path() /
                ("inspect_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".conf");
    }
    void TearDown() override { std::filesystem::remove(path_); }

    std::string write(const std::string& content) {
        // Binary mode keeps "\r\n" endings exactly as written, so the parser must strip the
        // carriage returns itself.
        std::ofstream(path_, std::ios::binary) << content;
        return path_.string();
    }

    std::filesystem::path path_;
};

// Maps an absent key to "<missing>", so a stored empty value and an absent key compare
// differently.
std::string valueOf(const InspectionConfigStore& store, const std::string& key) {
    bool found = false;
    std::string value = store.get(key, &found);
    return found ? value : "<missing>";
}

TEST_F(InspectionFile, ParsesLinesAsTheFileSaysCaseSensitive) {
    const std::string path = write(
        "# leading comment\n"
        "Before=ignored outside a section\n"
        "[Tavrin]\n"
        "  Device1_Gain = yes   # trailing comment\n"
        "Formula=a=b=c\n"
        "NoEquals\n"
        "Empty=\n"
        "=orphan value\r\n"
        "[ ]\n"
        "InEmptyName=skipped\n"
        "[ Spaced ]\r\n"
        "k=v\n"
        "[]\n"
        "[x\n"
        "[Half=open\n"
        "[A]\n"
        "one=1\n"
        "[AB]\n"
        "two=2\n");
    InspectionConfigStore store(true, true);
    ASSERT_TRUE(store.load(path, false, true));

    // Key and value are trimmed, a # comment is cut off, and the value is split at the first '='.
    // Lines without '=' and lines before any section are dropped. "[ ]" trims to an empty section
    // whose lines are dropped. "[]" and "[x" do not start a section, so Spaced stays current and
    // "[Half=open" is stored as key "[Half".
    const std::pair<const char*, const char*> expected[] = {
        {"Tavrin::Device1_Gain", "yes"},
        {"Tavrin::Formula", "a=b=c"},
        {"Tavrin::Empty", ""},
        {"Tavrin::", "orphan value"},
        {"Spaced::k", "v"},
        {"Spaced::[Half", "open"},
        {"A::one", "1"},
        {"AB::two", "2"},
        {"Tavrin::NoEquals", "<missing>"},
        {"::Before", "<missing>"},
        {"Before", "<missing>"},
        {"::InEmptyName", "<missing>"},
        {"tavrin::Device1_Gain", "<missing>"},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(valueOf(store, key), value) << key;

    // keysOfSection matches whole section names, so A and AB stay apart, and the empty key read
    // from the file is listed.
    EXPECT_EQ(store.keysOfSection("Tavrin"),
              (std::set<std::string>{"", "Device1_Gain", "Empty", "Formula"}));
    EXPECT_EQ(store.keysOfSection("A"), std::set<std::string>{"one"});
    EXPECT_EQ(store.keysOfSection("AB"), std::set<std::string>{"two"});
    EXPECT_TRUE(store.keysOfSection("Missing").empty());
    // set refuses an empty key even though load stored one.
    EXPECT_FALSE(store.set("Tavrin::", "refused"));
}

TEST_F(InspectionFile, CaseFoldingAppliesToSectionsAndKeysNotValues) {
    const std::string path = write("[MixedCase]\nSomeKey=MixedValue\n");
    InspectionConfigStore store(true, false);
    ASSERT_TRUE(store.load(path, false, true));
    // Sections and keys are stored in upper case and found in any case, while the value keeps its
    // case.
    EXPECT_EQ(valueOf(store, "MIXEDCASE::SOMEKEY"), "MixedValue");
    EXPECT_EQ(valueOf(store, "mixedcase::somekey"), "MixedValue");
    EXPECT_EQ(store.keysOfSection("mixedCase"), std::set<std::string>{"SOMEKEY"});
}

TEST_F(InspectionFile, OverwriteAndMerge) {
    const std::string path = write("[S]\nk=first\nk=second\n");
    struct Case {
        bool merge;
        bool overwrite;
        const char* k;
        const char* kept;
    };
    // Without merge the store is cleared first, so kept vanishes. Without overwrite the first
    // value found is kept: the file's first k, or "before" when merging.
    for (const Case c :
         {Case{false, true, "second", "<missing>"}, Case{false, false, "first", "<missing>"},
          Case{true, false, "before", "old"}, Case{true, true, "second", "old"}}) {
        InspectionConfigStore store(true, true);
        store.set("S::k", "before");
        store.set("S::kept", "old");
        ASSERT_TRUE(store.load(path, c.merge, c.overwrite));
        EXPECT_EQ(valueOf(store, "S::k"), c.k) << c.merge << c.overwrite;
        EXPECT_EQ(valueOf(store, "S::kept"), c.kept) << c.merge << c.overwrite;
    }
}

TEST_F(InspectionFile, WithoutSectionsKeysStandAlone) {
    const std::string path = write("top=1\n[S]\nk=2\n");
    InspectionConfigStore store(false, true);
    ASSERT_TRUE(store.load(path, false, true));
    EXPECT_EQ(valueOf(store, "top"), "1");
    EXPECT_EQ(valueOf(store, "k"), "2");
    // Without sections, a header line is ignored and keys live in one flat space.
    EXPECT_TRUE(store.keysOfSection("S").empty());
}

TEST(InspectionConfigStore, UnreadableFileKeepsTheStore) {
    InspectionConfigStore store(true, true);
    ASSERT_TRUE(store.set("S::k", "v"));
    // A failed load returns false and keeps the earlier entries.
    EXPECT_FALSE(store.load("/no/such/folder/inspect.conf", false, true));
    EXPECT_EQ(valueOf(store, "S::k"), "v");
    // A folder opens but cannot be read: no load, nothing cleared.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("inspect_folder_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    EXPECT_FALSE(store.load(folder.string(), false, true));
    std::filesystem::remove(folder);
    EXPECT_EQ(valueOf(store, "S::k"), "v");
}

TEST(InspectionConfigStore, SetChecksTheKeyForm) {
    InspectionConfigStore sections(true, false);
    // With sections, a key needs a non-empty section and a non-empty name around "::".
    for (const char* bad : {"", "nosection", "::key", "S::"})
        EXPECT_FALSE(sections.set(bad, "v"));
    // The split is at the first "::", giving section S and key A::B after case folding, so "s::a"
    // is not a section.
    EXPECT_TRUE(sections.set("s::a::b", "v"));
    EXPECT_EQ(valueOf(sections, "S::A::B"), "v");
    EXPECT_EQ(sections.keysOfSection("s"), std::set<std::string>{"A::B"});
    EXPECT_TRUE(sections.keysOfSection("s::a").empty());

    InspectionConfigStore flat(false, true);
    EXPECT_FALSE(flat.set("", "v"));
    EXPECT_TRUE(flat.set("plain", "v"));
    bool found = true;
    // get sets found to false and returns an empty string for an absent key. Without a found
    // pointer, it simply returns the value.
    EXPECT_EQ(flat.get("absent", &found), "");
    EXPECT_FALSE(found);
    EXPECT_EQ(flat.get("plain"), "v");
}

TEST(InspectionConfigStore, ConcurrentSetAndListing) {
    InspectionConfigStore store(true, true);
    std::thread writer([&] {
        for (int i = 0; i < 500; ++i)
            store.set("S::k" + std::to_string(i), "v");
    });
    std::size_t lastSize = 0;
    for (int i = 0; i < 200; ++i) {
        // Listing while another thread adds keys must never see the count go down.
        const std::size_t size = store.keysOfSection("S").size();
        EXPECT_GE(size, lastSize);
        lastSize = size;
    }
    writer.join();
    EXPECT_EQ(store.keysOfSection("S").size(), 500u);
}

TEST(TextUtilities, TrimUpperAndCompare) {
    // Space, tab, CR, LF, VT and FF are removed at both ends, while inner spaces stay.
    std::string text = " \t\r\n\v\f inner  text \r\n";
    trimWhitespace(text);
    EXPECT_EQ(text, "inner  text");
    std::string blank = " \t ";
    trimWhitespace(blank);
    EXPECT_EQ(blank, "");
    EXPECT_EQ(trimmedCopy("  a b  "), "a b");
    // Only ASCII letters change; the non-ASCII byte is left as it was.
    EXPECT_EQ(upperCaseCopy("yes-On_1\xB5s"), "YES-ON_1\xB5S");
    EXPECT_TRUE(equalsIgnoringCase("YES", "yes"));
    EXPECT_TRUE(equalsIgnoringCase("On", "on"));
    // The comparison neither trims nor ignores length, so a trailing space or a missing letter
    // makes the strings differ.
    EXPECT_FALSE(equalsIgnoringCase("yes ", "yes"));
    EXPECT_FALSE(equalsIgnoringCase("ye", "yes"));
}

}  // namespace
