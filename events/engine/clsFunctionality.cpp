/*
 * Turns command lines into actions on the space. Interpret parses a line, and Dispatch looks its
 * first word up in a table and runs the handler, or queues the line while an extraction runs.
 * Several handlers build further lines and pass them back to Interpret, so a failure in such a
 * line is reported there and does not end the outer one. Handlers reach the window through
 * notifications and the host, and Extract runs the queued lines once it is done.
 */
#include "events/engine/clsFunctionality.h"

#include <array>

#include "events/engine/HelpTexts.h"
#include "events/engine/Layouts.h"
#include "kit/base/CommandTable.h"
#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"
#include "platform/base/ScopedValue.h"
#include "platform/base/Text.h"

namespace events {

using namespace platform;

namespace {

constexpr kit::CommandOptions Splitting{.EqualsSelectsParameters = true, .EqualsSeparatesParameters = true};

} // namespace

clsFunctionality::clsFunctionality(Host& host, kit::Dialogs& dialogs)
    : mHost(host), mDialogs(dialogs), moSpace(host, dialogs) {
    RelaySpaceEvents(mRelays, moSpace, *this);
}

bool clsFunctionality::Interpret(const std::string& commandLine) {
    try {
        if (moSpace.Subsuming()) {
            moSpace.Cancel();
            Response("Subsumption of Atoms and Compounds canceled from command line");
        }
        const Command command(Splitting, commandLine);
        // A line of another form does nothing and still counts as a success.
        if (command.CommandType() == kit::CommandForm::Words)
            Dispatch(command, commandLine);
        return true;
    } catch (const std::exception& cause) {
        mHost.ShowBox(
            {platform::Error::From(cause, "Unable to process command " + commandLine + " -").Description()});
        return false;
    }
}

void clsFunctionality::SetMode(std::int16_t mode) {
    mMode = mode;
    ModeChanged(mode);
}

void clsFunctionality::Dispatch(const Command& command, const std::string& commandLine) {
    using Engine = clsFunctionality;
    // ChangesLists marks the commands that have to wait while an extraction runs. Set has no mark
    // because its inner line comes through Dispatch again and is judged by its own row.
    struct Action {
        void (Engine::*Handler)(const Command&);
        bool ChangesLists = false;
    };
    static constexpr kit::CommandRow<Action> Commands[] = {
        {"Initialize Init", {&Engine::Initialize, true}},
        {"Remark Rem", {&Engine::Remark}},
        {"Clear Clr", {&Engine::Clear, true}},
        {"Show Sc Sa", {&Engine::Show}},
        {"Load", {&Engine::Load, true}},
        {"Extract Ec Ea", {&Engine::Extract, true}},
        {"Subsume", {&Engine::Subsume, true}},
        {"Legend Leg", {&Engine::Legend}},
        {"Atom Atoms Link Links Arc Arcs Field Labels Label", {&Engine::ChangeColor}},
        {"Listtext Listforeground Text Listbackground Listback List", {&Engine::ChangeColor}},
        {"Setup", {&Engine::Setup, true}},
        {"Set", {&Engine::Set}},
        {"Shell Sh Run Exec Execute", {&Engine::Shell}},
        {"Stop Cancel Halt", {&Engine::Stop}},
        {"Exit X", {&Engine::Exit}},
        {"Help H", {&Engine::Help}},
    };

    // An unknown word gives a box but no failure, so Interpret returns true. A line that has to
    // wait is kept as text and parsed anew when Extract gets to it.
    const auto* row = kit::FindCommand(Commands, command.Word(1));
    if (!row)
        mHost.ShowBox({Concat("Invalid command: ", CrLf, CrLf, commandLine), Icon::Information});
    else if (mExtracting && row->Run.ChangesLists)
        mWaitingLines.push_back(commandLine);
    else
        (this->*row->Run.Handler)(command);
}

void clsFunctionality::Initialize(const Command& /*command*/) {
    LoadEverything(JoinPath(mHost.ProgramFolder(), "Data"));
}

void clsFunctionality::Remark(const Command& /*command*/) {
    // The order follows the View enum, whose value is the index here. After "Show Atom 7" the line
    // built is "Show Atom 7" again, which brings that view back once the remarks were asked for.
    constexpr std::array ShowLines{"Show Space ", "Show Atom ", "Show Link "};
    ShowRequestRemarks();
    Interpret(Concat(ShowLines.at(static_cast<size_t>(mViewKind)), mViewIndex));
}

void clsFunctionality::Clear(const Command& /*command*/) {
    moSpace.Clear();
}

void clsFunctionality::Show(const Command& command) {
    const std::string what = command.Word(2);
    if (kit::IsOneOf(what, "Topic Atoms Space")) {
        ShowRequestTopicSpace();
    } else if (kit::IsOneOf(what, "Conjugate Atom")) {
        if (RecordView(View::Atom, command.Word(3)))
            ShowRequestConjugate(moSpace.Atoms().GetElement(mViewIndex));
    } else if (kit::IsOneOf(what, "Compound Link")) {
        // GetCompound gives null only for a negative index, which RecordView has turned away. An
        // index beyond the list throws and ends in Interpret's box.
        if (RecordView(View::Compound, command.Word(3)))
            ShowRequestLink(*moSpace.Atoms().Compounds().GetCompound(mViewIndex));
    } else {
        mHost.ShowBox({"Try 'Show Atom X' or 'Show Compound X' where X is the position in the list",
                       Icon::Information});
    }
}

void clsFunctionality::Load(const Command& command) {
    static constexpr kit::CommandRow<void (clsFunctionality::*)()> Lists[] = {
        {"Links", &clsFunctionality::LoadLinks},
        {"Members", &clsFunctionality::LoadMembers},
        {"Atoms", &clsFunctionality::LoadAtoms},
        {"Compounds", &clsFunctionality::LoadCompounds},
    };
    if (const auto* row = kit::FindCommand(Lists, command.Word(2)))
        (this->*row->Run)();
}

void clsFunctionality::Extract(const Command& /*command*/) {
    bool extracted = false;
    {
        // The flag has to be down again before the waiting lines run: with it still set, Dispatch
        // would put each list-changing line back in the queue and the loop below would not end.
        const ScopedValue extracting(mExtracting, true);
        extracted = moSpace.Atoms().ExtractAtoms(moSpace.Members(), moSpace.Links());
    }
    ExtractionEnded();
    if (!extracted)
        mHost.ShowBox({"Unable to extract atoms and compounds", Icon::Critical});

    // Each line leaves the queue before it runs, since it may be an Extract itself, whose own loop
    // then runs the rest. The queue is looked at anew each time, so DropWaitingLines stops the
    // loop.
    while (!mWaitingLines.empty()) {
        const std::string line = std::move(mWaitingLines.front());
        mWaitingLines.pop_front();
        Interpret(line);
    }
}

void clsFunctionality::Subsume(const Command& command) {
    if (!moSpace.SubsumeCompounds(command.Word(2)))
        mHost.ShowBox({"Unable to subsume link structures", Icon::Critical});
}

void clsFunctionality::Legend(const Command& command) {
    moSpace.SetLegend(ToWhole<std::int16_t>(command.Word(2)));
}

void clsFunctionality::ChangeColor(const Command& command) {
    ChangeRequestComponentColor(command.Word(1), command.Word(2));
}

void clsFunctionality::Setup(const Command& /*command*/) {
    if (const std::optional<kit::SetupValues> chosen = mDialogs.Setup({moSpace.DataPath()}))
        LoadEverything(chosen->DataFolder);
}

void clsFunctionality::Set(const Command& command) {
    constexpr std::string_view Prefix = "Set ";
    const std::string& line = command.Command();
    // "Set Legend 3" runs as "Legend 3". The smaller of the two lengths keeps substr from throwing
    // when the line is shorter than the prefix, as a bare "Set" is.
    Interpret(line.substr(std::min(Prefix.size(), line.size())));
}

void clsFunctionality::Shell(const Command& command) {
    mHost.ShellOpen(command.Word(2), {});
}

void clsFunctionality::Stop(const Command& /*command*/) {
    moSpace.Cancel();
}

void clsFunctionality::Exit(const Command& /*command*/) {
    moSpace.Cancel();
    bool cancel = moSpace.Canceled();
    // Listeners get the flag by reference and can change it; Shutdown follows only if it is false
    // once they have run.
    QueryShutdown(cancel);
    if (!cancel)
        Shutdown();
}

void clsFunctionality::Help(const Command& command) {
    mHost.ShowBox(kit::IsOneOf(command.Word(2), "Colors Color C") ? ColorHelp() : CommandHelp());
}

// Each step is a line of its own, so that one that fails is reported and the others still run.
void clsFunctionality::LoadEverything(std::string dataFolder) {
    // The path comes first because LoadLinks reads from it. Members go before atoms, since
    // LoadAtoms takes its folder from the members list.
    moSpace.SetDataPath(std::move(dataFolder));
    for (const char* line : {"Legend 2", "Load Links", "Load Members", "Load Atoms"})
        Interpret(line);
    if (!moSpace.Atoms().Parsed()) {
        Response("Auto-extraction of Atoms and Compounds...");
        Interpret("Extract Atoms");
    }
    Interpret("Load Compounds");
}

// False for a negative number, which names no view.
bool clsFunctionality::RecordView(View kind, const std::string& number) {
    mViewIndex = Round<std::int32_t>(LeadingNumber(number));
    if (mViewIndex < 0)
        return false;
    mViewKind = kind;
    return true;
}

void clsFunctionality::LoadLinks() {
    if (moSpace.LoadLinks(LinksFile))
        Response("Load Links complete");
    else
        mHost.ShowBox({"Unable to load links data file: " + moSpace.Links().TriedSpec(), Icon::Critical});
}

void clsFunctionality::LoadMembers() {
    // This is the data folder for now; a load that finds the file moves it on to the topic folder.
    // The program's whole command line is then taken as the path of the members file.
    moSpace.Members().SetDataPath(moSpace.DataPath());
    Response(moSpace.LoadMembers(mHost.CommandLine())
                 ? "Load Members complete"
                 : "Unable to load members data file: " + moSpace.Members().TriedSpec());
}

void clsFunctionality::LoadAtoms() {
    Response(moSpace.LoadAtoms(AtomsFile) ? "Load Atoms complete"
                                          : "Unable to load atoms data file: " + moSpace.Atoms().TriedSpec());
}

void clsFunctionality::LoadCompounds() {
    Response(moSpace.LoadCompounds(CompoundsFile)
                 ? "Load Compounds complete"
                 : "Unable to load Compounds data file: " + moSpace.Atoms().Compounds().TriedSpec());
}

} // namespace events
