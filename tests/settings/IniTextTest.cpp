// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IniText.h"

#include <gtest/gtest.h>

namespace {

using std::string_literals::operator""s;

// One row of the read table: the file's bytes, the section and key asked for, and the value the
// reader must give. Here nullopt stands for "nothing found", and the rows show it covers an empty
// or all-blank value as well as a missing key or section.
struct ReadCase {
    const char* what;
    std::string file;
    const char* section;
    const char* key;
    std::optional<std::string> value;
};

// Each row is read from its own string and nothing is shared between rows, so rows can be added or
// reordered freely. Together they fix the rules: any of CR, LF or CRLF ends a line; blanks around
// names and values are dropped; case is ignored in both file encodings; only the first matching
// section and key count; and a line holding NUL means nothing.
TEST(IniRead, FindsTheValueTheWayTheFileMeansIt) {
    const ReadCase cases[] = {
        {"plain", "[Sound]\r\nSekunden=1\r\n", "Sound", "Sekunden", "1"},
        {"LF lines", "[Sound]\nMinuten=0\nSekunden=1\n", "Sound", "Sekunden", "1"},
        {"lone CR ends a line", "[Sound]\rMinuten=0\rSekunden=1", "Sound", "Sekunden", "1"},
        {"no newline at the end", "[Sound]\r\nSekunden=1", "Sound", "Sekunden", "1"},
        {"byte-order mark", "\xEF\xBB\xBF[Sound]\r\nSekunden=1\r\n", "Sound", "Sekunden", "1"},
        {"blanks around names, = and value", "  [ Sound ] \r\n\t Sekunden \t=  a b \t\r\n", "Sound", "Sekunden", "a b"},
        {"blanks in the request", "[Sound]\r\nSekunden=1\r\n", " Sound ", " Sekunden\t", "1"},
        {"case of names", "[Anna]\r\nDay=07\r\n", "ANNA", "day", "07"},
        {"case of Windows-1252 letters", "[\xC4rger \xE9t\xE9]\r\nK=1\r\n", "\xC3\xA4RGER \xC3\x89T\xC3\x89", "k", "1"},
        {"case of UTF-8 letters", "[\xC3\x84rger \xC5\x92]\r\nK=1\r\n", "\xC3\xA4rger \xC5\x93", "K", "1"},
        {"sharp s has no partner",
         "[Stra\xDF"
         "e]\r\nK=1\r\n",
         "STRASSE", "K", std::nullopt},
        {"value holds =", "[A]\r\nK=a=b\r\n", "A", "K", "a=b"},
        {"empty value", "[Position]\r\nTop=\r\n", "Position", "Top", std::nullopt},
        {"blank value", "[Position]\r\nTop=   \r\n", "Position", "Top", std::nullopt},
        {"missing key", "[Position]\r\nLeft=5\r\n", "Position", "Top", std::nullopt},
        {"missing section", "[Sound]\r\nTop=5\r\n", "Position", "Top", std::nullopt},
        {"empty file", "", "Position", "Top", std::nullopt},
        {"key of another section", "[A]\r\n[B]\r\nK=1\r\n", "A", "K", std::nullopt},
        {"keys before any section", "K=1\r\n[A]\r\n", "A", "K", std::nullopt},
        {"first matching section only", "[A]\r\nX=1\r\n[a]\r\nK=2\r\n", "A", "K", std::nullopt},
        {"first matching key", "[A]\r\nK=1\r\nk=2\r\n", "A", "K", "1"},
        {"name holds ]", "[Ann]a]\r\nK=1\r\n", "Ann]a", "K", "1"},
        {"text after the last ]", "[A] ; note\r\nK=1\r\n", "A", "K", "1"},
        {"[ without ] opens nothing", "[A]\r\n[B\r\nK=1\r\n", "A", "K", "1"},
        {"other lines are passed over", "[A]\r\n; note\r\nno equals\r\n\r\nK=1\r\n", "A", "K", "1"},
        {"NUL makes a line mean nothing", "[A]\r\nK=1\0\0\r\n"s, "A", "K", std::nullopt},
        {"NUL line does not hide the next", "[A]\r\n\0\0\0\r\nK=2\r\n"s, "A", "K", "2"},
        {"binary bytes", "\x01\x02\xFF\xFE\r\n[A]\r\nK=\x7F\r\n", "A", "K", "\x7F"},
        {"a file of NULs", std::string(4096, '\0'), "A", "K", std::nullopt},
    };
    // ReadValue parses the whole string on every call. The label is streamed so that a failing row
    // names itself.
    for (const auto& c : cases) EXPECT_EQ(ini::ReadValue(c.file, c.section, c.key), c.value) << c.what;
}

TEST(IniRead, AHugeLineIsReadWithoutTrouble) {
    // The section holds a line of 1 << 20 = 1048576 bytes with no '=', then a value just as long,
    // then L. L must still be found, so a line of any length must neither stop the reader nor run
    // into the next line.
    const std::string file = "[A]\r\n" + std::string(1 << 20, 'z') + "\r\nK=" + std::string(1 << 20, '7') + "\r\nL=1";
    EXPECT_EQ(ini::ReadValue(file, "A", "L"), "1");
    // The huge value comes back cut to kMaxValueLength. The next case shows the cut counts
    // characters, and '7' is one byte, so the byte size equals the limit.
    EXPECT_EQ(ini::ReadValue(file, "A", "K")->size(), ini::kMaxValueLength);
}

// The cut falls at 2047 characters: a value of exactly 2047 passes whole, and one of 3000 loses
// its last 953.
TEST(IniRead, LongValuesAreCutAfter2047Characters) {
    // A two-byte UTF-8 character, used to show that the cut never splits a character.
    const std::string omega = "\xCE\xA9";
    std::string omegas;
    for (int i = 0; i < 3000; ++i) omegas += omega;
    std::string expectedOmegas;
    // The expected value is 2047 of these characters, which is 4094 bytes.
    for (int i = 0; i < 2047; ++i) expectedOmegas += omega;

    // This is the boundary: one character fewer than any cut.
    EXPECT_EQ(ini::ReadValue("[A]\r\nK=" + std::string(2047, 'x') + "\r\n", "A", "K"), std::string(2047, 'x'));
    EXPECT_EQ(ini::ReadValue("[A]\r\nK=" + std::string(3000, 'x') + "\r\n", "A", "K"), std::string(2047, 'x'));
    // Characters, not bytes: Windows-1252 "ü" is two bytes in memory, UTF-8 "Ω" is never split.
    EXPECT_EQ(ini::ReadValue("[A]\r\nK=" + std::string(3000, '\xFC') + "\r\n", "A", "K")->size(), 2 * 2047u);
    // A cut at 2047 bytes would end in the middle of the 1024th character. Instead, the result
    // holds 2047 whole characters.
    EXPECT_EQ(ini::ReadValue("[A]\r\nK=" + omegas + "\r\n", "A", "K"), expectedOmegas);
    // Read whole for a text that is written back.
    EXPECT_EQ(ini::Document("[A]\r\nK=" + omegas + "\r\n").ReadWhole("A", "K"), omegas);
    // ReadWhole has no length limit but still reports nothing for an empty value. Callers
    // therefore test whether it holds a value, not whether it is empty.
    EXPECT_FALSE(ini::Document("[A]\r\nK=\r\n").ReadWhole("A", "K"));
}

// One row of the write table: the file before the write, the section, key and value passed to
// WriteValue, and the exact bytes expected after it.
struct WriteCase {
    const char* what;
    std::string before;
    const char* section;
    const char* key;
    std::string value;
    std::string after;
};

// Every row starts from its own `before`, and `after` fixes every byte, so the rows pin down the
// following. New lines take the line end of the first section header's line, or CRLF if there is
// no header. A replaced value keeps the blanks that stood around the old one. A new value is
// stored trimmed. A key is added after the last key line of the first matching section. A missing
// trailing newline is left missing. CR, LF and NUL in names and values become blanks.
TEST(IniWrite, ChangesOnlyWhatItMust) {
    const WriteCase cases[] = {
        {"new file", "", "Sound", "Sekunden", "1", "[Sound]\r\nSekunden=1\r\n"},
        {"empty value", "", "Position", "Top", "", "[Position]\r\nTop=\r\n"},
        {"replace", "[Sound]\r\nSekunden=1\r\nMinuten=1\r\n", "Sound", "Sekunden", "0",
         "[Sound]\r\nSekunden=0\r\nMinuten=1\r\n"},
        {"replace keeps the first case and the blanks", "[anna]\r\n  Day = 07  \r\n", "ANNA", "DAY", "12",
         "[anna]\r\n  Day = 12  \r\n"},
        {"replace an empty value", "[A]\r\nK=\r\nL=2\r\n", "A", "K", "1", "[A]\r\nK=1\r\nL=2\r\n"},
        {"empty value keeps the key", "[A]\r\nK=5\r\n", "A", "K", "", "[A]\r\nK=\r\n"},
        {"a padded value replaces the old one whole", "[A]\r\nK= Bert \r\n", "A", "K", "  Anna\t",
         "[A]\r\nK= Anna \r\n"},
        {"a new padded value is stored without its blanks", "[A]\r\n", "A", "K", " Anna ", "[A]\r\nK=Anna\r\n"},
        {"new key after the last key line", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "A", "z", "3",
         "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
        {"new key after other lines of the section's end", "[A]\r\nx=1\r\n; note\r\n\r\n", "A", "z", "3",
         "[A]\r\nx=1\r\nz=3\r\n; note\r\n\r\n"},
        {"new key in a section without keys", "[A]\r\n\r\n[B]\r\n", "A", "k", "v", "[A]\r\nk=v\r\n\r\n[B]\r\n"},
        {"new key in the first matching section", "[A]\r\nx=1\r\n[a]\r\ny=1\r\n", "a", "z", "3",
         "[A]\r\nx=1\r\nz=3\r\n[a]\r\ny=1\r\n"},
        {"new section at the end", "[A]\r\nx=1\r\n\r\n", "B", "k", "v", "[A]\r\nx=1\r\n\r\n[B]\r\nk=v\r\n"},
        {"LF file stays LF", "[A]\nx=1\n", "A", "y", "2", "[A]\nx=1\ny=2\n"},
        {"LF file gets an LF section", "[A]\nx=1\n", "B", "y", "2", "[A]\nx=1\n[B]\ny=2\n"},
        {"line end by the first line", "[A]\nx=1\r\n", "B", "y", "2", "[A]\nx=1\r\n[B]\ny=2\n"},
        {"lone CR file", "[A]\rx=1\r", "A", "y", "2", "[A]\rx=1\ry=2\r"},
        {"line end by the first section, not by bytes before it", "\x01\n[A]\r\nx=1\r\n", "A", "y", "2",
         "\x01\n[A]\r\nx=1\r\ny=2\r\n"},
        {"a damaged file's stray line ends say nothing", "\x89\x01\r\x03=\n\x04", "Data", "Hinweis", "x",
         "\x89\x01\r\x03=\n\x04\r\n[Data]\r\nHinweis=x\r\n"},
        {"key at the end without newline", "[A]\r\nx=1", "A", "y", "2", "[A]\r\nx=1\r\ny=2"},
        {"section at the end without newline", "[A]\r\nx=1", "B", "y", "2", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
        {"header at the end without newline", "[A]", "A", "y", "2", "[A]\r\ny=2"},
        {"byte-order mark kept", "\xEF\xBB\xBF[A]\nx=1\n", "A", "x", "2", "\xEF\xBB\xBF[A]\nx=2\n"},
        {"only a byte-order mark", "\xEF\xBB\xBF", "A", "x", "2", "\xEF\xBB\xBF[A]\r\nx=2\r\n"},
        {"blanks around new names dropped", "", " A ", "\tk ", "v", "[A]\r\nk=v\r\n"},
        {"CR and LF become blanks", "[A]\r\nx=1\r\n", "A\r\nB", "k\n", "1\r\n[A]\r\nx=9",
         "[A]\r\nx=1\r\n[A  B]\r\nk=1  [A]  x=9\r\n"},
        {"NUL becomes a blank", "", "A", "k", "a\0b"s, "[A]\r\nk=a b\r\n"},
        {"damaged lines kept", "\0\0[A]\r\n"s + std::string(300, '#') + "\rx=1\0\r\n[A]\r\n"s, "A", "x", "2",
         "\0\0[A]\r\n"s + std::string(300, '#') + "\rx=1\0\r\n[A]\r\nx=2\r\n"s},
        {"Windows-1252 on disk", "",
         "Gr\xC3\xBC\xC3\x9F"
         "e",
         "\xC3\xA4", "\xE2\x82\xAC 5",
         "[Gr\xFC\xDF"
         "e]\r\n\xE4=\x80 5\r\n"},
        {"UTF-8 where Windows-1252 cannot hold it", "", "A", "k", "\xCE\xA9 \xC3\xBC",
         "[A]\r\nk=\xCE\xA9 \xC3\xBC\r\n"},
        {"UTF-8 where Windows-1252 bytes would read as UTF-8", "", "A", "k", "\xC3\x83\xC2\xA4",
         "[A]\r\nk=\xC3\x83\xC2\xA4\r\n"},
    };
    // WriteValue returns the new file and leaves `before` untouched, so the rows cannot affect one
    // another.
    for (const auto& c : cases) {
        EXPECT_EQ(ini::WriteValue(c.before, c.section, c.key, c.value), c.after) << c.what;
    }
}

TEST(IniWrite, WritingWhatIsThereLeavesTheBytesAsTheyAre) {
    // The values include the empty and the all-blank one. These read as nothing, yet writing them
    // keeps the key with an empty value.
    for (const std::string value : {"Anna", " Anna", "Anna  ", "\tAnna Bert ", "", "   "}) {
        // Otto is first replaced once. After that, writing the same value again must be a
        // byte-for-byte no-op.
        const std::string once = ini::WriteValue("[AgeCalc]\r\nLastUser=Otto\r\n", "AgeCalc", "LastUser", value);
        EXPECT_EQ(ini::WriteValue(once, "AgeCalc", "LastUser", value), once) << '"' << value << '"';
        // The names are padded and in another case here. They must still match the same section
        // and key, and the result must compare equal as well.
        EXPECT_EQ(ini::WriteValue(once, " agecalc ", "LASTUSER ", value), once) << '"' << value << '"';
    }
}

// Awkward keys and values written into the middle section of a file: each key either reads back, or
// the write is refused; the keys of every section read as before either way.
TEST(IniWrite, EveryKeyReadsBackOrIsRefusedAndNoOtherValueChanges) {
    // Three sections with one key each. Every write goes into B, the middle one, so a key or value
    // that managed to start a header line would take over C's keys.
    const std::string fixture = "[A]\r\nx=1\r\n[B]\r\ny=2\r\n[C]\r\nz=3\r\n";
    // readsBack is false for the keys whose write must be refused: those holding '=' and those
    // whose first non-blank character is '['. "\n[A]" belongs here because the newline becomes a
    // blank and is then trimmed. "k\r\n[C]" reads back because it begins with k.
    const struct {
        const char* key;
        bool readsBack;
    } keys[] = {
        {"k", true},    {" k ", true},  {"", true},     {"a b", true},      {"k]", true},       {"]", true},
        {"x[y]", true}, {";k", true},   {"#k", true},   {"\xC3\xA4", true}, {"k\r\n[C]", true}, {"k=v", false},
        {"=", false},   {"[C]", false}, {"[B]", false}, {" [k", false},     {"[", false},       {"\n[A]", false},
    };
    // Each value is paired with what a read must give after writing it. An empty value gives
    // nothing and blanks are trimmed. In the last value the leading CRLF becomes two blanks that
    // are trimmed away, while the inner CRLF stays as two blanks, giving "[C]  z=9".
    const std::pair<std::string, std::optional<std::string>> values[] = {
        {"v", "v"},
        {"", std::nullopt},
        {" v ", "v"},
        {"[C]", "[C]"},
        {"a=b", "a=b"},
        {"]", "]"},
        {"\xCE\xA9", "\xCE\xA9"},
        {"\r\n[C]\r\nz=9", "[C]  z=9"},
    };
    // The keys already in the fixture; each must read the same after any write into B.
    const std::pair<const char*, const char*> others[] = {{"A", "x"}, {"B", "y"}, {"C", "z"}};
    for (const auto& k : keys) {
        for (const auto& [value, readsAs] : values) {
            const std::string what = std::string("key \"") + k.key + "\" value \"" + value + '"';
            // Every combination writes into a fresh copy of the fixture, so a failure points at
            // one key and value.
            const std::string after = ini::WriteValue(fixture, "B", k.key, value);
            if (!k.readsBack) {
                // A refused write must change no byte at all; continue skips the read-back checks,
                // which would not apply.
                EXPECT_EQ(after, fixture) << what;
                continue;
            }
            // The key is asked for with the same raw name it was written with. So the reader must
            // blank and trim names exactly as the writer does, for example "k\r\n[C]".
            EXPECT_EQ(ini::ReadValue(after, "B", k.key), readsAs) << what;
            // Writing the same pair a second time must leave the bytes as they are.
            EXPECT_EQ(ini::WriteValue(after, "B", k.key, value), after) << what;
            for (const auto& [section, key] : others) {
                // The fixture's own reads are the reference, so a write that hid x, y or z shows
                // up here.
                EXPECT_EQ(ini::ReadValue(after, section, key), ini::ReadValue(fixture, section, key))
                    << what << " hid " << section;
            }
        }
    }
}

TEST(IniWrite, APersonNamedLikeAFixedSectionSharesIt) {
    const std::string file = "[Position]\r\nTop=100\r\nLeft=200\r\n[Sound]\r\nSekunden=1\r\n";
    // Section names match in any case, so "POSITION" shares [Position]. The new key lands after
    // Left, before [Sound], and the header keeps its case.
    const std::string after = ini::WriteValue(file, "POSITION", "Day", "07");
    EXPECT_EQ(after, "[Position]\r\nTop=100\r\nLeft=200\r\nDay=07\r\n[Sound]\r\nSekunden=1\r\n");
}

// A document read and written many times, as the settings file is between start-up and shutdown:
// after every write it answers as a fresh parse of its bytes, and its bytes are those that writing
// one value at a time into the file gives.
TEST(IniDocument, AnswersAsAFreshParseAfterEveryWrite) {
    // The start holds a comment line, a blank Top, and a second [position] whose Top=hidden never
    // counts because only the first match does. It also holds an empty Month and a last header,
    // [Kalender], with no line end.
    const std::string start =
        "; written elsewhere\r\n[Sound]\r\nSekunden=1\r\n[Position]\r\nTop=  \r\nLeft=7\r\n; note\r\n\r\n"
        "[position]\r\nTop=hidden\r\n[AgeCalc]\r\nUsers=1\r\nUser1=Anna\r\n[Anna]\r\nDay=07\r\nMonth=\r\n[Kalender]";
    // The writes change lengths both up and down, so everything after the place of each write must
    // move. The write of k=v must be refused and leave the bytes unchanged.
    const struct {
        const char *section, *key;
        std::string value;
    } writes[] = {
        {"Position", "Top", "2925"},      // an empty value, blanks after it, gets a value
        {"Sound", "Sekunden", "0"},       // same length
        {"Position", "Left", "1234567"},  // longer: everything behind it moves
        {"Position", "Height", "4455"},   // a new key after the section's last key
        {"AgeCalc", "Users", "2"},
        {"AgeCalc", "User2", "Bert"},
        {"Bert", "Day", "01"},          // a new section at the end
        {"BERT", "Month", "02"},        // into that new section, any case
        {"Kalender", "Startday", "1"},  // a header without a line end
        {"Anna", "Year", "1990"},       // after a last key whose empty value ends its line
        {"Anna", "Month", "05"},        // that empty value, which stayed where it was
        {"Anna", "Day", ""},            // emptied: shorter
        {"Position", "Top", "15"},      // shorter again, after the moves
        {"Sound", "k=v", "refused"},
        {"anna", "Day", "12"},
    };
    // The reads between writes. Among them is Sound k, which the refused k=v write must never
    // create.
    const std::pair<const char*, const char*> asked[] = {
        {"Sound", "Sekunden"},    {"Position", "Top"},  {"Position", "Left"}, {"Position", "Height"},
        {"AgeCalc", "Users"},     {"AgeCalc", "User1"}, {"AgeCalc", "User2"}, {"Anna", "Day"},
        {"Anna", "Month"},        {"Anna", "Year"},     {"Bert", "Day"},      {"Bert", "Month"},
        {"Kalender", "Startday"}, {"Sound", "k"},
    };
    // A section's keys are indexed when first asked for: before the writes, or only after them.
    for (const bool readBetween : {true, false}) {
        // Each pass builds a fresh document from its own copy of the start bytes.
        ini::Document doc{std::string(start)};
        // The reference: the stateless WriteValue applied to the whole string, one write at a
        // time.
        std::string oneAtATime = start;
        for (const auto& w : writes) {
            // Reading before each write makes the document index those sections first. Each later
            // write must then keep that index in step. The false pass instead writes into a
            // document nobody has read.
            if (readBetween)
                for (const auto& [section, key] : asked) doc.Read(section, key);
            doc.Write(w.section, w.key, w.value);
            oneAtATime = ini::WriteValue(oneAtATime, w.section, w.key, w.value);
            // Stop the pass at the first difference, since every later comparison would differ
            // too.
            ASSERT_EQ(doc.Bytes(), oneAtATime)
                << "after " << w.section << " " << w.key << ", read between " << readBetween;
            if (!readBetween) continue;
            for (const auto& [section, key] : asked) {
                // After each write, each answer must equal a fresh parse of the current bytes.
                EXPECT_EQ(doc.Read(section, key), ini::ReadValue(doc.Bytes(), section, key))
                    << section << " " << key << " after writing " << w.section << " " << w.key;
            }
        }
        // Both passes end with the same check, so the pass that never read in between is checked
        // too.
        for (const auto& [section, key] : asked)
            EXPECT_EQ(doc.Read(section, key), ini::ReadValue(doc.Bytes(), section, key)) << section << " " << key;
        // Top went from blank to 2925 and then down to 15 after the moves behind it.
        EXPECT_EQ(doc.Read("Position", "Top"), "15");
        // Month was written through "BERT" into the section that the write to "Bert" created.
        EXPECT_EQ(doc.Read("Bert", "Month"), "02");
        // Day was emptied, and a later write through "anna" gave it 12 again in [Anna].
        EXPECT_EQ(doc.Read("Anna", "Day"), "12");
    }
}

// A file of thousands of sections, as one grown by other tools: each is found, the first of a name
// counts, and one added later is found beside them.
TEST(IniDocument, FindsEachOfThousandsOfSections) {
    std::string file;
    // 5000 sections, [S0] to [S4999], each with K set to its own number.
    for (int i = 0; i < 5000; ++i) file += "[S" + std::to_string(i) + "]\r\nK=" + std::to_string(i) + "\r\n";
    // A later [s17] differs from [S17] only in case, so its K and L must never be found. A section
    // named in Windows-1252 follows it.
    file += "[s17]\r\nK=again\r\nL=1\r\n[\xC4rger]\r\nK=\xE4\r\n";
    ini::Document doc{std::string(file)};
    // Every section is asked for in lower case with key "k". ASSERT stops at the first miss rather
    // than reporting up to 5000.
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(doc.Read("s" + std::to_string(i), "k"), std::to_string(i)) << i;
    // L exists only in the second s17, and only the first section of a name counts.
    EXPECT_EQ(doc.Read("S17", "L"), std::nullopt);
    // The section name is matched against an upper-case request in UTF-8. Its one-byte stored
    // value comes back in the two-byte form the request uses.
    EXPECT_EQ(doc.Read("\xC3\xA4RGER", "K"), "\xC3\xA4");
    EXPECT_EQ(doc.Read("S5000", "K"), std::nullopt);
    // S5000 does not exist, so the write appends a new section. Write returns true because the
    // bytes changed.
    EXPECT_TRUE(doc.Write("S5000", "K", "new"));
    EXPECT_TRUE(doc.Write("S4999", "K", "changed"));
    EXPECT_EQ(doc.Read("s5000", "K"), "new");
    EXPECT_EQ(doc.Read("S4999", "K"), "changed");
    // The section beside the changed one keeps its value.
    EXPECT_EQ(doc.Read("S4998", "K"), "4998");
}

TEST(IniDocument, WriteTellsWhetherTheBytesChanged) {
    ini::Document doc{std::string("[A]\r\nK=1\r\n")};
    // Same value, with padding and a different case of the names: no byte changes, so false.
    EXPECT_FALSE(doc.Write("a", "k", " 1 "));
    // A key holding '=' is refused, so nothing changes and the answer is false.
    EXPECT_FALSE(doc.Write("A", "x=y", "2"));
    EXPECT_TRUE(doc.Write("A", "K", "2"));
    // Even an empty value adds a section and a key line, so the bytes change and the answer is
    // true.
    EXPECT_TRUE(doc.Write("B", "K", ""));
    EXPECT_EQ(doc.Bytes(), "[A]\r\nK=2\r\n[B]\r\nK=\r\n");
}

TEST(IniRoundTrip, TextsReadBackAsWritten) {
    const std::string texts[] = {
        "Anna",
        "Gr\xC3\xBC\xC3\x9F"
        "e",
        "\xE2\x82\xAC",
        "\xCE\xA9",
        "\xC3\x83\xC2\xA4",
        "\xC3\xA4\xCE\xA9",
        "\xC2\x81",
        "\xC3\xBF\xC5\xB8",
        "Orlo's Kronavel",
        "a]b",
        "[x]",
        "]",
        "x=y",
        "; not a comment",
    };
    // Each text serves as both a section name and a value, including texts that look like a
    // header, a key line or a comment.
    for (const auto& text : texts) {
        std::string file = ini::WriteValue("", text, "Key", text);
        file = ini::WriteValue(file, "Other", "Key", "other");
        // The second key goes into the text-named section after another section was added. The
        // writer must find that section again by its name, not just append at the end.
        file = ini::WriteValue(file, text, "Second", "2");
        EXPECT_EQ(ini::ReadValue(file, text, "Key"), text) << text;
        EXPECT_EQ(ini::ReadValue(file, text, "Second"), "2") << text;
        // Other's key must not be swallowed by a section whose name looks like a header.
        EXPECT_EQ(ini::ReadValue(file, "Other", "Key"), "other") << text;
    }
}

TEST(IniRoundTrip, KeyNamesBeyondAsciiMatchInAnyCase) {
    const std::pair<std::string, std::string> keys[] = {
        {"Gr\xC3\xBC\xC3\x9F"
         "e",
         "GR\xC3\x9C\xC3\x9F"
         "E"},                                       // Grüße, GRÜßE
        {"\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89"},  // été, ÉTÉ
        {"\xCE\xA9", "\xCE\xA9"},                    // Ω
        {"\xC3\x83\xC2\xA4", "\xC3\xA3\xC2\xA4"},    // Ã¤, ã¤
    };
    // Keys are written in one case and asked for in another; the value must still be found.
    for (const auto& [written, asked] : keys) {
        const std::string file = ini::WriteValue("", "A", written, "v");
        EXPECT_EQ(ini::ReadValue(file, "A", asked), "v") << written;
    }
}

TEST(IniRoundTrip, ReadsWhatWasWrittenIntoADamagedFile) {
    // A damaged file: a NUL, a lone CR, a line of 100000 'q', and a last key line holding NUL with
    // no line end.
    const std::string damaged = "\0\x01garbage\r[\xFF]\n"s + std::string(100000, 'q') + "[A]\r\nK=\0"s;
    // That NUL makes the existing K line mean nothing, so the write has to give A a K that reads
    // as 1.
    std::string file = ini::WriteValue(damaged, "A", "K", "1");
    file = ini::WriteValue(file, "B", "L", "2");
    // Every byte of the damaged file stays in place as a prefix, so both writes only add after it.
    EXPECT_EQ(file.substr(0, damaged.size()), damaged);
    EXPECT_EQ(ini::ReadValue(file, "A", "K"), "1");
    EXPECT_EQ(ini::ReadValue(file, "B", "L"), "2");
}

}  // namespace
