/*
 * Checks the way from raw text to a table of concepts: lists are cut into items, phrases are
 * stemmed, filtered and cleaned, and the words of a phrase with at least six left are recorded
 * with two neighbours on either side and the name of their file. The fixture writes texts into a
 * temporary folder and runs a whole build over it, while the plain tests call single steps
 * directly. The stopword filter is held against a slow search and removal over seeded random
 * phrases.
 */
#include <gmock/gmock.h>

#include "concepttree/engine/Build.h"
#include "concepttree/engine/HALVET.h"
#include "concepttree/engine/ListInput.h"
#include "tests/support/FileFaults.h"
#include "tests/support/Mischief.h"
#include "tests/support/TempFolder.h"

namespace concepttree {
namespace {

using namespace platform;
using namespace support;
using testing::HasSubstr;

struct NeighborhoodsTest : testing::Test {
    BuildResult BuildFolder(const BuildOptions& options = {}) const {
        // A build that was ended gives no value; the empty BuildResult in its place lets a test
        // compare a table without concepts.
        return BuildConceptTable(
                   ListTexts(folder.Path()), options, [](size_t, size_t) {}, [] { return true; })
            .value_or(BuildResult());
    }

    // Replaces n.txt but leaves other files standing, so a test can add a second file and have
    // both counted.
    VLRecord Build(std::string_view text, const BuildOptions& options = {}) const {
        folder.Write("n.txt", text);
        return BuildFolder(options).Table;
    }

    TempFolder folder;
};

// A comma before a line end and a line end after the last item add no empty item, but two commas
// or a blank line do. Quotes shield commas and line ends when they open an item; a quote that is
// not closed is dropped and its text cut as usual, so `"never, closed` gives two items.
TEST(ListInput, CutsAtCommasAndAnyLineEndAndLosesNoText) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"a,  b c\r\nd\ne\rf\r\n", "[a][b c][d][e][f]"},
        {"a\r\n\r\nb\n  \nc\r\rd", "[a][][b][][c][][d]"},
        {"a,,b, ,c,\r\nd", "[a][][b][][c][d]"},
        {R"( "a, b" ,c,"",d)", "[a, b][c][][d]"},
        {R"("Stop," he said "now, please")", R"([Stop,][he said "now][please"])"},
        {"\"a,\nb, c\" d\n\"e\n\"f", "[a,][b, c][d][e][f]"},
        {"\"never, closed\nnext", "[never][closed][next]"},
    };
    for (const auto& [content, expected] : cases) {
        std::string items;
        ForEachItem(content, [&](std::string_view item) { Append(items, '[', item, ']'); });
        EXPECT_EQ(items, expected) << content;
    }
}

TEST(Texts, AreJoinedStemmedAndCleaned) {
    // The blank line comes out as \r\n, while the single line end after `b` would leave just a
    // space. That is how a blank line can later serve as a phrase delimiter.
    EXPECT_EQ(JoinItems("a,b\r\n\r\nc", [] {}), "     a b \r\n c");
    EXPECT_EQ(StemText("cats  \r\n running.", [] {}), "     cat  \r\n running.");
    // The tab goes without leaving a space, which runs `Don't` and `r2d2` together. The flag
    // decides whether digits go too.
    EXPECT_EQ(CleanText("Don't\tr2d2 caf\xE9 [`{@]", true), "Dontrd caf ");
    EXPECT_EQ(CleanText("r2-d2", false), "r2d2");
}

TEST_F(NeighborhoodsTest, EveryWordOfASixWordPhraseIsACentre) {
    // `42` is dropped before neighbours are counted, so `d` and `e` are adjacent. Places beyond
    // either end of the phrase hold `*`.
    const VLRecord table = Build("A b, c\nd 42 e f.");
    EXPECT_EQ(table.Text(IndexKey), ",a,b,c,d,e,f");
    std::string values;
    for (const std::string_view centre : ConceptsOf(table))
        Append(values, table.Text(centre), ' ');
    EXPECT_EQ(values, "*,*,b,c,n *,a,c,d,n a,b,d,e,n b,c,e,f,n c,d,f,*,n d,e,*,*,n ");
}

// Five words give no concepts, and words are counted after filtering: seven less two `the` leave
// five, hence nothing. List entries and delimiters match by exact case, so `A` does not remove
// `a`. Stemming precedes the removal of punctuation, which is why `running.` stays whole beside
// `run`.
TEST_F(NeighborhoodsTest, OptionsDecideWhichWordsRemain) {
    const struct {
        std::string_view Text;
        BuildOptions Options;
        std::string_view Concepts;
    } cases[] = {
        {"a b c d e", {}, ""},
        {"The the cat sat on the mat today", {ListMode::Stopwords, {"the"}}, ""},
        {"the other theme a b c d", {ListMode::Stopwords, {"", "the", "A"}}, "other theme a b c d"},
        {"art new x york a tart b c",
         {ListMode::Gowords, {"start", "art", "new york", "a", "b", "c", "X"}},
         "art new york a b c"},
        {"a b c d e f", {ListMode::Gowords}, ""},
        {"a b c d e f", {ListMode::None, {"a"}}, "a b c d e f"},
        {"\xC4\xB0stanbul \xC3\x89t\xC3\xA9 b c d e", {}, "istanbul t b c d e"},
        {"running running. Cats a b c", {.Stem = true}, "run running cat a b c"},
        {"a b c\r\nd e f\r\n\r\ng h i", {.Delimiter = "\r\n"}, "a b c d e f"},
        {"a b c\nd e f\n\ng h i", {.Delimiter = "\r\n", .Stem = true}, "a b c d e f"},
        {"a b c x d e f X g h", {.Delimiter = "X"}, "a b c x d e f"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Join(ConceptsOf(Build(each.Text, each.Options)), " "), each.Concepts) << each.Text;
}

TEST_F(NeighborhoodsTest, OnlyWholeRepeatsOfOneCentreInOneFileAreDropped) {
    // The first phrase differs from the second just by `xa`, so a comparison by substring would
    // wrongly take `a,b,c,d,n` for a repeat.
    const std::string_view text = "xa b m c d z. a b m c d z. a b m c d z. a b k c d z";
    EXPECT_EQ(Build(text, {.Delimiter = "."}).Text("m"), "xa,b,c,d,n;a,b,c,d,n;a,b,c,d,n");
    folder.Write("n.doc", "a b m c d z");
    const VLRecord table = Build(text, {.Delimiter = ".", .KeepRepeats = false});
    // n.doc and n.txt share the base name `n`, yet the equal neighborhood from n.doc stays,
    // because repeats are sought within one file. Of the four from n.txt and n.doc together, just
    // the last is dropped.
    EXPECT_EQ(table.Text("m"), "a,b,c,d,n;xa,b,c,d,n;a,b,c,d,n");
    EXPECT_EQ(table.Text("k"), "a,b,c,d,n");
}

TEST_F(NeighborhoodsTest, EveryVisibleFileCountsUnderASafeBaseName) {
    for (const char* name : {"README", "a,b;c:d\"e\tf g.tar.gz", ".hidden", "sub/inner.txt", "unreadable"})
        folder.Write(name, "a b c d e f");
    // The fault strikes at reading, after the file has been listed, so its size still counts:
    // three files of 11 bytes make the 33 below.
    const FileFaults fault(FileOperation::Read, "unreadable", EIO);
    const BuildResult result = BuildFolder();
    EXPECT_EQ(result.Table.Text("a"), "*,*,b,c,a_b_c_d_e_f g;*,*,b,c,README");
    EXPECT_EQ(result.TextBytes, 33);
    EXPECT_THAT(result.Problems.Text(), HasSubstr("unreadable: Input/output error"));
}

TEST_F(NeighborhoodsTest, ABuildCanBeEndedBetweenStopEntriesOfSeveralWords) {
    folder.Write("n.txt", "a b");
    // The text is one short phrase, so fifty questions can only come from work on the hundred
    // entries. Were the build to ask less often, it would finish and return a result.
    const BuildOptions options{ListMode::Stopwords, Words(100, "a b")};
    int asked = 0;
    EXPECT_FALSE(BuildConceptTable(
        ListTexts(folder.Path()), options, [](size_t, size_t) {}, [&] { return ++asked < 50; }));
}

// Each entry in turn, by plain search and removal.
std::string RemoveOneByOne(const std::string& phrase, const Words& entries) {
    // The leading space lets an entry such as ` a` match at the start of the phrase.
    // RemoveStopwords returns it as well, since the results are compared whole.
    std::string text = ' ' + phrase;
    for (const std::string& entry : entries) {
        // An empty entry is found everywhere and erases nothing, so without the check this loop
        // would not end.
        for (size_t at = text.find(entry); !entry.empty() && at != std::string::npos;
             at = text.find(entry, at)) {
            // Erasing leaves the spaces around an entry, so a later one can match across the gap:
            // `a b c` less `b` is `a  c`, which the entry `a  c` then removes. A match inside a
            // longer word is skipped whole, so `a a` removes nothing from `aa a a`.
            const size_t end = at + entry.size();
            if ((at == 0 || text[at - 1] == ' ') && (end == text.size() || text[end] == ' '))
                text.erase(at, entry.size());
            else
                at = end;
        }
    }
    return text;
}

TEST(WordFilter, RemovesStopwordsAsIfOneEntryAfterTheOther) {
    ForEachSeed(2000, [](Mischief& mischief) {
        std::string phrase;
        for (size_t count = mischief.Below(12); count > 0; --count)
            phrase += mischief.OneOf("a |b |c |ab |a| ");
        Words entries(mischief.Below(6));
        for (std::string& entry : entries)
            entry = mischief.OneOf("a|b|c|ab||a b|b a|a a|a b c|a  c| a|b ");
        EXPECT_EQ(WordFilter(entries).RemoveStopwords(phrase, [] {}), RemoveOneByOne(phrase, entries))
            << phrase << " less " << Join(entries, "|");
    });
}

TEST(Kilobytes, RoundsTwiceToEven) {
    // The quotient is rounded to one decimal, then to a whole number, with halves going to even.
    // 2600 bytes are 2.539, then 2.5, then 2; 2620 are 2.559, then 2.6, then 3. The last case
    // exceeds 32 bits.
    const std::pair<std::uint64_t, std::int64_t> cases[] = {
        {0, 0}, {1535, 2}, {2560, 2}, {2600, 2}, {2620, 3}, {3584, 4}, {5'000'000'000'000, 4'882'812'500}};
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(Kilobytes(bytes), expected) << bytes;
}

TEST(VLRecord, TellsNullFromEmptyAndIgnoresCase) {
    VLRecord record;
    const VLRecord::Value null;
    record.SetItem("Key20", "old");
    // Same key in another case: the value is replaced, and an empty string still counts as
    // present, unlike null.
    record.SetItem("KEY20", "");
    const VLRecord::Object object = std::make_shared<int>();
    record.SetItem("object", object);
    record.Remove("missing");
    EXPECT_EQ(record.Item("key20"), VLRecord::Value(""));
    EXPECT_EQ(record.Item("missing"), null);
    EXPECT_EQ(record.Item("object"), VLRecord::Value(object));
    record.Remove("Object");
    EXPECT_EQ(record.Item("object"), null);
    record.RemoveAll();
    EXPECT_EQ(record.Item("Key20"), null);
}

} // namespace
} // namespace concepttree
