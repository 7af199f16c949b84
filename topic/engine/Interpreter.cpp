/*
 * Carries out one command line by choosing among three forms: the bare name of a topic, a list of
 * parameters such as angles, or a command word looked up in a table. Handlers do little
 * themselves; they read words from mLine, change the Meta of the selected topic and call the
 * engine's services. Several rewrite their line into a simpler one and pass it back to the
 * engine's Interpret, so one line can lead to others. The selection in the engine's context is the
 * state that ties successive lines together. Handlers that can't work without it fetch it through
 * Selected, which throws.
 */
#include "topic/engine/Interpreter.h"

#include "kit/base/CommandTable.h"
#include "platform/base/Numbers.h"
#include "topic/engine/clsFunctionality.h"

namespace topic {

using namespace platform;

namespace {

constexpr std::string_view TopTopicName = "A1";
constexpr std::string_view ResidueName = "R";
constexpr std::string_view DefaultKiloIters = "100";

// This text is only shown. The words that are accepted stand in the table in RunWords, so a change
// to a command has to be made in both places. Square brackets mark what may be left out.
constexpr std::string_view HelpLines[] = {
    "Show Plot, Show Report, Show Comments",
    "[Select ]Topic-Name -moves the Topic Graph selection point",
    "Make Comment: Command-line comments entry and/or text area edits",
    "End Comment: Cancels comment mode",
    "",
    "Setup: Configures Data folder and auto-Loads",
    "Import: Imports Pairs from Paired.txt in the current data folder",
    "Extract[ MemberFolder]: Extract members from Paired.txt",
    "Load[ MemberFolder]: Loads topic graph [A1]",
    "Generate Report: Creates a member report",
    "Sort[ On] ColumnNumber: Sort report and redisplay",
    "Key[ On] ColumnNumber: for report record matching",
    "Clear[ Topic Graph]: blanks the Topic Graph",
    "",
    "Randomize: Randomize members ",
    "Cluster: begins iteration on members -use Stop to cease",
    "Cluster3D: Randomize first",
    "Stop: clustering ",
    "",
    "[Show ]Degree: Draws degree in red",
    "[Select ]StartDegree[ [To ]EndDegree]: draws a selection cursor",
    "(Angle1, Angle2): Selects a segment",
    "",
    "(Angle1, Angle2)->TopicName: Creates a NEW child Topic from segment",
    "Residue[ TopicName]: Creates a NEW residue Topic",
    "",
    "Browse[ TopicName]: Opens the DUVRANEvent data browser on the current topic",
};

} // namespace

void LoadDataFolder(clsFunctionality& engine) {
    // Each entry is a line of its own, so a failing import does not keep the key from being read.
    // "Key On 4" becomes "Key 4" and makes 4 the report's key column.
    for (const std::string_view line : {"Import Pairs", "Read Key", "Key On 4"})
        engine.Interpret(line);
}

Interpreter::Interpreter(clsFunctionality& engine, std::string_view line)
    : mEngine(engine), mLine(SplitterOptions, line) {}

void Interpreter::Run() {
    // Topic names come before commands. Once a topic R exists, the line "R" selects it, although R
    // is also a short form of Randomize; the longer spellings still randomize.
    if (mLine.WordCount() == 1 && mEngine.IsTopicName(mLine.Word(1)))
        mEngine.Context().SetSelection(mEngine.Access().FindTopic(mLine.Word(1)));
    else if (mLine.CommandType() == kit::CommandForm::Parameters)
        RunParameters();
    else
        RunWords();
}

void Interpreter::RunParameters() {
    if (mLine.ParameterCount() == 0)
        return;
    const TopicRef topic = Selected();
    if (mLine.ParameterCount() == 1) {
        // A single number is the degree to be marked, which Show then plots.
        topic->Meta.Reference = Round<std::int16_t>(LeadingNumber(mLine.Command()));
        Show();
        return;
    }

    // For "(90, 180)->B" the parameters 1 to 4 are 90, 180, "->" and B. The segment must be stored
    // before the extraction, which picks the members by it. `topic` is held throughout, so it
    // stays the parent even if the selection changes meanwhile.
    topic->Meta.SelectStart = ToWhole<std::int16_t>(mLine.MetaParameter(1));
    topic->Meta.SelectEnd = ToWhole<std::int16_t>(mLine.MetaParameter(2));
    const std::string child = mLine.MetaParameter(4);
    if (mLine.ParameterCount() == 2) {
        Reselect();
    } else if (mLine.MetaParameter(3) == "->" && !child.empty()) {
        if (mEngine.Data().ExtractSelectedAtoms(child))
            mEngine.Data().LoadNestedTopics(child, topic);
        SelectChild(topic, child);
    }
}

void Interpreter::RunWords() {
    // Each row lists the spellings of one command, separated by spaces, and the method that runs
    // it. A first word found in no row ends in Invalid.
    static constexpr kit::CommandRow<void (Interpreter::*)()> Commands[] = {
        {"Initialize Init", &Interpreter::Initialize},
        {"Browse Br", &Interpreter::Browse},
        {"Generate Gen Gr", &Interpreter::Generate},
        {"Read", &Interpreter::Read},
        {"Sort", &Interpreter::Sort},
        {"Key K", &Interpreter::Key},
        {"Residue Res", &Interpreter::Residue},
        {"Import Im", &Interpreter::Import},
        {"Load", &Interpreter::Load},
        {"Select Sel", &Interpreter::Select},
        {"Extract Ea", &Interpreter::Extract},
        {"Randomize Random Rnd R", &Interpreter::Randomize},
        {"Mag Magnify Magnification", &Interpreter::Magnify},
        {"Cluster3d C3d", &Interpreter::Cluster3D},
        {"Cluster C", &Interpreter::Cluster},
        {"Start Ss", &Interpreter::Start},
        {"End Se", &Interpreter::End},
        {"Show", &Interpreter::Show},
        {"Shell Sh Run Exec Execute", &Interpreter::Shell},
        {"Stop S", &Interpreter::Stop},
        {"Clear", &Interpreter::Clear},
        {"Save", &Interpreter::Save},
        {"Plot Nothing", &Interpreter::Nothing},
        {"Help H", &Interpreter::Help},
    };
    const auto* row = kit::FindCommand(Commands, mLine.Word(1));
    (this->*(row ? row->Run : &Interpreter::Invalid))();
}

void Interpreter::Initialize() {
    const std::string folder = mEngine.Host().ProgramFolder();
    // The paths must be set before LoadDataFolder, whose lines read from the data folder.
    mEngine.Root().DataPath = JoinPath(folder, "Data");
    mEngine.Root().EventBrowser = JoinPath(folder, Concat("DUVRANEvents", ProgramSuffix));
    LoadDataFolder(mEngine);
}

void Interpreter::Browse() {
    const iRoot& root = mEngine.Root();
    mEngine.Host().ShellOpen(root.EventBrowser, {root.TopicFile(*Selected(), MembersFileName)});
}

void Interpreter::Generate() {
    // Asked for before the pointer changes, so that a missing selection throws with the pointer
    // still as it was.
    const AtomsRef atoms = Selected()->Atoms;
    mEngine.Host().SetPointer(Pointer::ArrowHourglass);
    mEngine.Access().GenerateReportRecords(atoms);
    mEngine.Host().SetPointer(Pointer::Default);
}

void Interpreter::Read() {
    if (mLine.Word(2) == "Key")
        mEngine.Data().ReadReportKey();
}

void Interpreter::Sort() {
    // "Sort On 3" is run again as "Sort 3". A word that names no column, as in "Sort x", keeps the
    // present column but still sorts, while "Sort" alone does nothing.
    if (mLine.Word(2) == "On") {
        mEngine.Interpret("Sort " + mLine.Word(3));
    } else if (mLine.WordCount() > 1) {
        if (const auto column = Column())
            mEngine.Data().SetReportSortColumn(*column);
        mEngine.Access().GetSortedReport(*Selected());
        Reselect();
    }
}

void Interpreter::Key() {
    if (mLine.Word(2) == "On")
        mEngine.Interpret("Key " + mLine.Word(3));
    else if (const auto column = Column())
        mEngine.Data().SetReportKeyColumn(*column);
}

void Interpreter::Residue() {
    if (mLine.WordCount() > 2)
        return;
    const std::string name = mLine.WordCount() == 2 ? mLine.Word(2) : std::string(ResidueName);
    const TopicRef parent = Selected();
    // Set when the user declines to overwrite. The old file is then loaded just as a new one would
    // be; after a real failure nothing is loaded.
    bool keptOldFile = false;
    if (mEngine.Data().ExtractResidualAtoms(name, &keptOldFile) || keptOldFile)
        mEngine.Data().LoadNestedTopics(name, parent);
    SelectChild(parent, name);
}

void Interpreter::Import() {
    mEngine.Data().LoadPairs();
}

void Interpreter::Load() {
    const std::string name = mLine.Word(2).empty() ? std::string(TopTopicName) : mLine.Word(2);
    // Checked before the graph is cleared, so a refused name leaves the loaded topics in place.
    if (!StaysInFolder(name))
        throw Error(EINVAL, Concat(name, " is not a topic of the data folder"));
    mEngine.Data().ClearTopicGraph();
    mEngine.Data().LoadNestedTopics(name, nullptr);
    mEngine.CommandResponse(Concat("Topic Graph ", name, " loaded"));
}

void Interpreter::Select() {
    const std::string first = mLine.Word(2);
    const TopicRef topic = mEngine.Context().Selection();
    // The first chain goes by the number of words: "Select 90 180" and "Select 90 To 180" give
    // both ends, and "Select To 180" starts at the present SelectEnd. The tests after it can
    // override this: "Select 90 180 270" first sets 90 to 270, then 90 to 180. Zero is not
    // positive, so "Select 0 90" is left to the first chain.
    if (mLine.WordCount() == 1)
        Reselect();
    else if (mLine.WordCount() == 2)
        SelectByOneWord(first);
    else if (mLine.WordCount() == 3 && first != "To")
        SelectSegment(first, mLine.Word(3));
    else if (mLine.WordCount() == 3 && topic)
        SelectSegment(std::to_string(topic->Meta.SelectEnd), mLine.Word(3));
    else if (mLine.WordCount() == 4)
        SelectSegment(first, mLine.Word(4));

    // Two positive numbers have the last word, however long the line is.
    if (ValueOf(2) > 0 && ValueOf(3) > 0)
        SelectSegment(first, mLine.Word(3));
    else if (ValueOf(2) > 0 && ValueOf(4) > 0)
        SelectSegment(first, mLine.Word(4));
}

void Interpreter::Extract() {
    // The outcome is not looked at: if the user keeps the old file, "Load" loads that one. Without
    // a name it loads TopTopicName, which must therefore be the name extracted here.
    mEngine.Data().ExtractAtoms(TopTopicName);
    mEngine.Interpret("Load");
}

void Interpreter::Randomize() {
    // The selection is passed on even when it is null; unlike Selected, this does not throw.
    mEngine.Data().RandomizeAtoms(mEngine.Context().Selection());
}

void Interpreter::Magnify() {
    Selected()->Meta.Magnification = IntegerOf(2);
    Reselect();
}

void Interpreter::Cluster3D() {
    // The limit becomes a 16-bit whole number here, while Cluster passes the word on as typed.
    // Both fall back to DefaultKiloIters when the word gives no positive number.
    const std::string limit = ValueOf(2) > 0 ? std::to_string(IntegerOf(2)) : std::string(DefaultKiloIters);
    mEngine.Data().ClusterAtoms3D(mEngine.Context().Selection(), limit);
}

void Interpreter::Cluster() {
    const std::string limit = ValueOf(2) > 0 ? mLine.Word(2) : std::string(DefaultKiloIters);
    mEngine.Data().ClusterAtomsRadial(mEngine.Context().Selection(), limit);
}

void Interpreter::Start() {
    // Moves one end and keeps the other: "Start 45" turns a segment from 90 to 180 into 45 to 180.
    Selected()->Meta.SelectStart = IntegerOf(2);
    Reselect();
}

void Interpreter::End() {
    Selected()->Meta.SelectEnd = IntegerOf(2);
    Reselect();
}

void Interpreter::Show() {
    Reselect();
    mEngine.UI().PlotReference(mEngine.Context().Selection());
}

void Interpreter::Shell() {
    mEngine.Host().ShellOpen(mLine.Word(2), {});
}

void Interpreter::Stop() {
    // This takes effect while another command is still running: clustering lets messages run
    // before every step, so this line can come in between and the run then ends early.
    mEngine.Data().SetIterationEnabled(false);
    mEngine.Data().SetReportGenerationEnabled(false);
}

void Interpreter::Clear() {
    mEngine.Data().ClearTopicGraph();
}

void Interpreter::Save() {
    const std::string name = mLine.Word(3);
    if (kit::IsOneOf(mLine.Word(2), "Bitmap Bmp"))
        mEngine.UI().SavePictureToBMPFile(name.empty() ? name : name + ".bmp");
}

void Interpreter::Help() {
    mEngine.Host().ShowBox(
        {.Text = Join(HelpLines, CrLf), .Symbol = Icon::Information, .Title = "DUVRAN Command Grammar Help"});
}

void Interpreter::Invalid() {
    mEngine.Host().ShowBox({"Invalid command"});
}

// The word is never run as a line of its own: "Select R" without such a topic must not randomize.
void Interpreter::SelectByOneWord(const std::string& word) {
    // A number other than zero is a new start that keeps the present end, and does nothing without
    // a selection. "Select 0" is looked up as a topic name.
    if (ParseNumber(word).value_or(0) != 0) {
        if (const TopicRef topic = mEngine.Context().Selection())
            SelectSegment(word, std::to_string(topic->Meta.SelectEnd));
    } else if (const TopicRef named = mEngine.Access().FindTopic(word)) {
        mEngine.Context().SetSelection(named);
    } else {
        Invalid();
    }
}

void Interpreter::SelectSegment(const std::string& start, const std::string& end) {
    // The text "90, 180" comes back as a line with two parameters, so RunParameters remains the
    // one place that stores a segment.
    mEngine.Interpret(Concat(start, ", ", end));
}

void Interpreter::SelectChild(const TopicRef& parent, std::string_view name) {
    mEngine.Context().SetSelection(mEngine.Access().GetTopic(PathOf(parent, name)));
}

void Interpreter::Reselect() {
    mEngine.Context().Reselect();
}

TopicRef Interpreter::Selected() const {
    return Required(mEngine.Context().Selection());
}

double Interpreter::ValueOf(int word) const {
    return LeadingNumber(mLine.Word(word));
}

std::int16_t Interpreter::IntegerOf(int word) const {
    return ToWhole<std::int16_t>(mLine.Word(word));
}

std::optional<std::int16_t> Interpreter::Column() const {
    // ValueOf can't tell a zero from a word without a number, so column 0 is recognised by its
    // text.
    if (mLine.Word(2) == "0" || ValueOf(2) > 0)
        return IntegerOf(2);
    return std::nullopt;
}

} // namespace topic
