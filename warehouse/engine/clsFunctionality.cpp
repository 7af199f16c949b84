#include "warehouse/engine/clsFunctionality.h"

#include <algorithm>

#include "kit/base/CommandTable.h"
#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"

namespace warehouse {

using namespace platform;

namespace {

constexpr const char* HelpTitle = "DUVRAN Whse Command Grammar Help";
constexpr const char* HelpText =
    "Load[ Whse]: loads data warehouse text data to memory\r\n"
    "[Set ]A = {N}: places the column N name as criteria A\r\n"
    "[Set ]B = {N}: places the column N name as criteria B\r\n"
    "Read[ Conjecture]: loads conjecture column data\r\n"
    "Pull[ Mart]: create mart per two columns of conjecture\r\n"
    "Export[ Pairs]: exports pair data to file\r\n"
    "\r\n";

} // namespace

// As much of a typed line as any command looks at.
struct clsFunctionality::Line {
    explicit Line(std::string_view commandLine) : Text(Trim(commandLine)) {
        const kit::clsCommand command(SplitterOptions, commandLine);
        if (command.CommandType() == kit::CommandForm::Parameters)
            ParameterCount = command.ParameterCount();
        First = command.Word(1);
        Second = command.Word(2);
        Third = command.Word(3);
    }

    std::string_view Rest() const { return Text.substr(std::min(First.size() + 1, Text.size())); }

    std::string_view Text;
    std::optional<int> ParameterCount; // none in a line of words
    std::string First, Second, Third;
};

clsFunctionality::clsFunctionality(Host& host, kit::Dialogs& dialogs)
    : mContext{host, *this}, mDialogs(dialogs) {}

bool clsFunctionality::Interpret(std::string_view commandLine) {
    try {
        Dispatch(commandLine);
        return true;
    } catch (const std::exception& cause) {
        mContext.ShowBox(
            {Concat("Unable to process command: ", commandLine, " -", Error::From(cause).Description())});
        return false;
    }
}

void clsFunctionality::Setup() {
    if (const std::optional<kit::SetupValues> chosen = mDialogs.Setup({mWhse.DataPath()}))
        LoadFrom(chosen->DataFolder);
}

void clsFunctionality::Dispatch(std::string_view commandLine) {
    using Engine = clsFunctionality;
    static constexpr kit::CommandRow<void (*)(Engine&, const Line&)> Commands[] = {
        {"Initialize Init",
         [](Engine& engine, const Line&) {
             engine.LoadFrom(JoinPath(engine.mContext.Host.ProgramFolder(), "Data"));
         }},
        {"Clear Clr", [](Engine& engine, const Line&) { engine.mWhse.Clear(); }},
        {"A A=", [](Engine& engine,
                    const Line& line) { engine.ConjectureCommand(iFnWhse::ConjectureA, "A=", line); }},
        {"B B=", [](Engine& engine,
                    const Line& line) { engine.ConjectureCommand(iFnWhse::ConjectureB, "B=", line); }},
        {"Read Rc", [](Engine& engine, const Line&) { engine.mWhse.ReadConjecture(); }},
        {"Load Lw", [](Engine& engine, const Line& line) { engine.LoadCommand(line); }},
        {"Pull Pm Mart", [](Engine& engine, const Line&) { engine.PullCommand(); }},
        {"Export Ep", [](Engine& engine, const Line&) { engine.ExportCommand(); }},
        {"Extract Ea",
         [](Engine& engine, const Line&) {
             engine.mContext.ShowBox({"Extraction not implemented", Icon::Information});
         }},
        {"Setup", [](Engine& engine, const Line&) { engine.Setup(); }},
        {"Set", [](Engine& engine, const Line& line) { engine.Interpret(line.Rest()); }},
        {"Shell Sh Run Exec Execute",
         [](Engine& engine, const Line& line) { engine.mContext.Host.ShellOpen(line.Second, {}); }},
        {"Stop S", [](Engine& engine, const Line&) { engine.StopCommand(); }},
        {"Help H",
         [](Engine& engine, const Line&) {
             engine.mContext.ShowBox({.Text = HelpText, .Symbol = Icon::Information, .Title = HelpTitle});
         }},
    };

    const Line line(commandLine);
    if (const auto* row = kit::FindCommand(Commands, line.First))
        row->Run(*this, line);
    else if (!line.ParameterCount || line.ParameterCount == 1)
        mContext.ShowBox({"Invalid command"});
}

void clsFunctionality::LoadFrom(std::string folder) {
    mWhse.SetDataPath(std::move(folder));
    Interpret("Load");
    Interpret("Read");
}

void clsFunctionality::ConjectureCommand(int conjecture, std::string_view alias, const Line& line) {
    if (line.Second == "=")
        Interpret(Concat(alias, ' ', line.Third));
    else
        mWhse.SetConjecture(conjecture, ToWhole<std::int16_t>(line.Second));
}

void clsFunctionality::LoadCommand(const Line& line) {
    if (kit::IsOneOf(line.Second, "Whse Wrhs"))
        Interpret("Load " + line.Third);
    else if (mWhse.Load(line.Second))
        CommandResponse(Concat("Whse data contains ", mWhse.Count(), " lines"));
    else
        mContext.ReportFailure("Unable to load Whse data file " + line.Second);
}

void clsFunctionality::PullCommand() {
    if (mWhse.Mart().Pull())
        CommandResponse(Concat("Mart data Pulled, containing ", mWhse.Mart().Count(), " records."));
    else
        mContext.ReportFailure("Unable to load the Mart data using conjecture file ");
}

void clsFunctionality::ExportCommand() {
    const std::string pairsFile = mContext.DataFile(PairsFileName);
    if (mWhse.Pairs().Export())
        CommandResponse(Concat(mWhse.Pairs().Count(), " pairs Exported"));
    else
        mContext.ReportFailure("Unable to Export pairs to " + pairsFile);
}

void clsFunctionality::StopCommand() {
    mWhse.Mart().SetCancelSort(true);
    mWhse.Pairs().SetCancelExport(true);
}

} // namespace warehouse
