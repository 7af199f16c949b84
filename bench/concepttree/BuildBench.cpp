// The concept-tree builder on a long book, in the real window.
#include <QTabWidget>

#include "bench/support/Bench.h"
#include "concepttree/window/frmMain.h"

namespace {

using namespace concepttree;
using namespace platform;

constexpr size_t BookWords = 800'000;
constexpr size_t Concepts = 13'000;
constexpr size_t Stopwords = 500;
constexpr size_t WordsInLine = 12;

// Prints each word with its neighbourhood, in the order of the text.
constexpr std::string_view PeerScript = R"(
function step(word) {
    a = b; b = c; c = d; d = e; e = word
    if (++steps > 2) print c "\t" a ";" b ";" d ";" e ";book"
}
BEGIN { a = b = c = d = e = "*" }
{ $0 = tolower($0); gsub(/[^a-z ]/, ""); for (i = 1; i <= NF; i++) step($i) }
END { step("*"); step("*") }
)";

// Words as long as real ones cost more for each byte than awk's.
constexpr size_t LongWordLetters = 32;

std::string Book(size_t letters = 0) {
    bench::ZipfWords words(Concepts, letters);
    std::string book;
    // Counting from one puts the line ending after every twelfth word. 800,000 is no multiple of
    // 12, so the book ends with eight words on an unfinished line and a trailing space.
    for (size_t count = 1; count <= BookWords; ++count)
        Append(book, words.Next(), count % WordsInLine == 0 ? ".\r\n" : " ");
    return book;
}

// Turns awk's one row for each occurrence into one row for each centre, in the order of first
// appearance, with later neighbourhoods behind colons. Two rows of one centre that end in
// a;b;d;e;book and f;g;h;i;book become a single row ending in a;b;d;e;book:f;g;h;i;book.
std::string GroupedByConcept(std::string_view lines) {
    NameIndex centres;
    std::vector<std::string> grouped;
    ForEachPiece(TrimEnding(lines, "\n"), "\n", [&](std::string_view line) {
        const size_t tab = line.find('\t');
        // The index and the vector grow together, so a new centre gets an id equal to the vector's
        // size and a known one a smaller id. A new centre must therefore add exactly one row.
        if (const size_t id = centres.Add(line.substr(0, tab)); id < grouped.size())
            Append(grouped[id], ':', line.substr(tab + 1));
        else
            grouped.emplace_back(line);
    });
    return Concat(Join(grouped, CrLf), CrLf);
}

template <typename Control>
Control& Find(const QObject& window, const QString& name) {
    // findChild gives null for an unknown name and also for a control of another type. Require
    // throws then, so the dereference below is not reached.
    auto* control = window.findChild<Control*>(name);
    bench::Require(control != nullptr, "a control named " + name.toStdString());
    return *control;
}

void Measure() {
    const support::TempFolder folder;
    bench::Host host(folder);
    folder.Write("texts/book.txt", Book());
    folder.Write("peer.awk", PeerScript);

    frmMain window(host);
    window.gstrProjDir = folder.MakeFolder("project");
    window.gstrArchiveDir = folder.Path("texts");
    window.Start();
    Find<QTabWidget>(window, "tabMain").setCurrentIndex(2);
    // Wraps work so that its time includes the queued events and the painting. The returned
    // function holds its own copy of work, because the argument may be a temporary that is gone
    // before the call.
    const auto shown = [&](const std::function<void()>& work) {
        return [&window, work] {
            work();
            QApplication::processEvents();
            window.repaint();
        };
    };
    const auto press = [&](const char* name) {
        return shown([&window, name] { Find<QAbstractButton>(window, name).click(); });
    };
    const auto build = shown([&] { window.CreateHALVET(); });

    const bench::Figure plain{"Build and show a long book", bench::Seconds(build)};
    const double peak = bench::PeakMegabytes([&] {
        build();
        press("cmdExpand")();
    });
    const bench::Figure peer{"awk printing the neighbourhoods",
                             bench::PeerSeconds(folder, "mawk -f peer.awk texts/book.txt > peer.txt")};
    // Kept in memory because later builds write over the file, while its size is still needed for
    // the filtered run and the memory row.
    const std::string result = folder.Read("project/encoded_halvet.txt");
    bench::Require(result == GroupedByConcept(folder.Read("peer.txt")), "the same neighbourhoods as awk");
    const double show = bench::Seconds(shown([&] { window.PropogateForms(); }));
    // Collapsing is the untimed preparation, so each timed run starts from a collapsed tree.
    const double expand = bench::Seconds(press("cmdExpand"), press("cmdCollapse"));

    window.gstrArchiveDir = folder.Path("long");
    folder.Write("long/book.txt", Book(LongWordLetters));
    const bench::Figure longWords{"The same with words of 32 letters", bench::Seconds(build)};
    const bench::Figure longPeer{"awk",
                                 bench::PeerSeconds(folder, "mawk -f peer.awk long/book.txt > peer.txt")};
    bench::Require(folder.Read("project/encoded_halvet.txt") == GroupedByConcept(folder.Read("peer.txt")),
                   "the same neighbourhoods as awk");
    // Goes back to the first book and rebuilds, so that the hash read next holds its concepts and
    // not the 32-letter ones.
    window.gstrArchiveDir = folder.Path("texts");
    build();

    // Words of the book, but not its commonest, which would leave little to do.
    const std::vector<std::string_view> concepts = ConceptsOf(*window.gvlrHash);
    window.gvarStopwords.assign(concepts.end() - Stopwords, concepts.end());
    window.PropogateForms();
    for (const char* option : {"optListType(1)", "optStemType(1)", "chkSavePhrases"})
        press(option)();
    const double filtered = bench::Seconds(build);
    bench::Require(folder.Read("project/encoded_halvet.txt").size() < result.size(), "fewer neighbourhoods");

    // The timed build includes one showing, which is taken off here: 5 s in all with 2 s of
    // showing would leave 3 s, the measure for both the showing and the expanding.
    const bench::Figure building{"building it", plain.Value - show};
    bench::Report(plain, peer, "s", 1);
    bench::Report(longWords, longPeer, "s", 1);
    bench::Report({"With stemming, 500 stop words, no repeats", filtered}, peer, "s", 2);
    bench::Report({"Show the result", show}, building, "s", 1);
    bench::Report({"Expand All on the result", expand}, building, "s", 1);
    bench::Report({"Peak memory, tree expanded", peak},
                  {"the result file", static_cast<double>(result.size()) / 1e6}, "MB", 15);
}

} // namespace

int main(int argc, char** argv) {
    return bench::Run(argc, argv, Measure);
}
