// The interpreter of clsRoot.

#include "kit/base/CommandTable.h"
#include "kit/base/clsCommand.h"
#include "platform/base/Error.h"
#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "sampler/engine/clsRoot.h"

namespace sampler {

using namespace platform;
using kit::clsCommand;

namespace {

constexpr kit::CommandOptions LineOptions{.EqualsSelectsParameters = true,
                                          .EqualsSeparatesParameters = true,
                                          .LeavesEmptyLineUnsplit = true,
                                          .MergesBlanks = true};

constexpr std::string_view HelpLines[] = {
    "Select[ FileName.ext]: registers the source file for splitting",
    "Modulus X: Sets the modulo output operator",
    "Residue X: Sets the residue output operator",
    "",
    "Split: outputs the residue/modulus source file sampling ",
    "",
    ("Note: the output file will be the same name as the input file with .ResX.ModY inserted within the "
     "file name"),
    "where X is the Residue value, and Y is the Modulus value",
    "",
    "_________________________________________________________________________",
    "",
    "Setup: configure default data folder for Select",
    "Exit or Escape to quit",
};

std::int16_t NumberIn(const std::string& word) {
    return Round<std::int16_t>(LeadingNumber(word));
}

} // namespace

// Turns a standard exception from a command into a box and a false result. InitializeCommand and
// SetCommand call back in here, so calls can nest.
bool clsRoot::Interpret(const std::string& commandLine) {
    bool succeeded = true;
    try {
        const clsCommand command(LineOptions, commandLine);
        if (command.CommandType() == kit::CommandForm::Words)
            Dispatch(command, commandLine);
        else if (command.ParameterCount() == 1)
            Interpret("Show Line " + command.MetaParameter(1));
    } catch (const std::exception& cause) {
        const std::string description = platform::Error::From(cause).Description();
        mHost.ShowBox({Concat("Unable to process command: ", commandLine, " -", description)});
        succeeded = false;
    }
    // Reached after success and failure alike, so a command that changed the pointer need not
    // restore it.
    mHost.SetPointer(Pointer::Default);
    return succeeded;
}

// A row holds the words that start one command: "Modulo 3", "Mod 3" and "M 3" all reach
// ModulusCommand. InitializeCommand passes lower-case words and so relies on a lookup that ignores
// case. Quit stands with Stop and does not close the window.
void clsRoot::Dispatch(const clsCommand& command, const std::string& commandLine) {
    static constexpr kit::CommandRow<void (clsRoot::*)(const clsCommand&)> Commands[] = {
        {"Initialize Init", &clsRoot::InitializeCommand},
        {"Select Sel", &clsRoot::SelectCommand},
        {"Modulus Modulo Mod M", &clsRoot::ModulusCommand},
        {"Residue Res R", &clsRoot::ResidueCommand},
        {"Split", &clsRoot::SplitCommand},
        {"Setup", &clsRoot::SetupCommand},
        {"Set", &clsRoot::SetCommand},
        {"Shell Sh Run Exec Execute", &clsRoot::ShellCommand},
        {"Stop Cancel Abort Quit", &clsRoot::StopCommand},
        {"Exit X", &clsRoot::ExitCommand},
        {"Help H", &clsRoot::HelpCommand},
    };
    // An unknown word throws nothing, which is why Interpret still returns true for it.
    if (const auto* row = kit::FindCommand(Commands, command.Word(1)))
        (this->*row->Run)(command);
    else
        mHost.ShowBox({.Text = Concat("Invalid command: ", CrLf, CrLf, commandLine),
                       .Symbol = Icon::Information,
                       .RightAligned = true});
}

// Residue and modulus go through Interpret, so they raise the same events as typed commands. With
// 0 and 2 a split takes the first, third and fifth lines, and so on.
void clsRoot::InitializeCommand(const clsCommand& /*command*/) {
    SetFilePath(JoinPath(mHost.ProgramFolder(), "Data"));
    Interpret("residue 0");
    Interpret("modulo 2");
}

void clsRoot::SelectCommand(const clsCommand& command) {
    if (const std::string name = command.Word(2); !name.empty())
        SetFileSpec(JoinPath(mFilePath, name));
    else if (const auto chosen = mDialogs.LocateFile("Select the input file to split", mFilePath))
        SetFileSpec(*chosen);
}

void clsRoot::ModulusCommand(const clsCommand& command) {
    const std::int16_t modulo = NumberIn(command.Word(2));
    // Zero stands for no modulus in Modulate, and CopyLines divides by the value, so the command
    // accepts only 1 and above.
    if (modulo < 1) {
        Refuse("Modulo must be an integer numeric value");
        return;
    }
    SetModulo(modulo);
    Response(Concat("Modulus parameter set to ", modulo));
}

void clsRoot::ResidueCommand(const clsCommand& command) {
    // Zero is a valid residue, so a missing word has to be caught before it is turned into a
    // number.
    if (command.Word(2).empty()) {
        Refuse("Residue must be an integer numeric value");
        return;
    }
    SetResidue(NumberIn(command.Word(2)));
    Response(Concat("Residue parameter set to ", mResidue));
}

void clsRoot::SplitCommand(const clsCommand& /*command*/) {
    // False means that no file was touched. An error during the copying is thrown instead and gets
    // its box from Interpret.
    if (!Modulate())
        mHost.ShowBox({"Unable to split the source file " + mFileSpec});
}

void clsRoot::SetupCommand(const clsCommand& /*command*/) {
    if (const auto chosen = mDialogs.Setup({mFilePath}))
        SetFilePath(chosen->DataFolder);
}

// "Set Modulus 3" runs as "Modulus 3": the length of the first word is cut off and the rest
// trimmed. Each pass drops a word, so a repeated Set cannot recurse forever.
void clsRoot::SetCommand(const clsCommand& command) {
    const std::string_view rest = std::string_view(command.Command()).substr(command.Word(1).size());
    Interpret(std::string(Trim(rest)));
}

void clsRoot::ShellCommand(const clsCommand& command) {
    mHost.ShellOpen(command.Word(2), {});
}

void clsRoot::StopCommand(const clsCommand& /*command*/) {
    Cancel();
}

void clsRoot::ExitCommand(const clsCommand& /*command*/) {
    mCancelRequested = false; // an earlier Stop must not keep the window open
    // The flag is lent to the handlers by reference. One that sets it vetoes the exit, and
    // Shutdown is then not raised.
    QueryShutdown(mCancelRequested);
    if (!mCancelRequested)
        Shutdown();
}

void clsRoot::HelpCommand(const clsCommand& /*command*/) {
    mHost.ShowBox(
        {.Text = Join(HelpLines, CrLf), .Symbol = Icon::Information, .Title = " Command Grammar Help"});
}

// Puts the message in the list and in a box. Nothing is thrown, and the callers return without
// storing, so the former value stays.
void clsRoot::Refuse(const std::string& message) {
    Response(message);
    mHost.ShowBox({message, Icon::Information});
}

} // namespace sampler
