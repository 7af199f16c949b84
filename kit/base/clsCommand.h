#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kit {

// How one program's lines are split.
struct CommandOptions {
    bool EqualsSelectsParameters = false;
    bool EqualsSeparatesParameters = false;
    bool LeavesEmptyLineUnsplit = false; // else an empty line is a parameter line without parameters
    bool MergesBlanks = false;           // else each further blank gives an empty word
};

enum class CommandForm { Words = 0, Parameters = 1 };

// One typed line, cut into words or, when it holds a comma, a parenthesis or "->" or is a bare number,
// into parameters. The list of the form not taken holds one empty text. Nothing here fails.
class clsCommand {
public:
    explicit clsCommand(const CommandOptions& options) : mOptions(options) {}
    clsCommand(const CommandOptions& options, std::string_view line) : mOptions(options) { SetCommand(line); }

    // The line without blanks at its ends.
    const std::string& Command() const { return mCommand; }
    void SetCommand(std::string_view line);

    int ParameterCount() const { return static_cast<int>(mParameters.size()); }
    int WordCount() const { return static_cast<int>(mWords.size()); }

    // Counted from 1, empty when out of range. Words come in proper case, parameters as typed.
    std::string Word(int index) const;
    std::string MetaParameter(int index) const;

    CommandForm CommandType() const { return mForm; }
    void SetCommandType(CommandForm form) { mForm = form; }

private:
    bool TakesParameterForm(std::string_view line) const;

    CommandOptions mOptions;
    std::string mCommand;
    std::vector<std::string> mWords{""};
    std::vector<std::string> mParameters{""};
    CommandForm mForm = CommandForm::Words;
};

} // namespace kit
