#include "kit/base/clsCommand.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace kit {

using namespace platform;

namespace {

// Only the lengths are compared, and a sign or a zero before the point does not count: "12", ".5" and
// "1e2" are bare numbers, "012", "-5" and "0" are not.
bool IsBareNumber(std::string_view line) {
    const double value = LeadingNumber(line);
    if (value == 0 || std::isinf(value))
        return line.empty();
    const std::string text = NumberText(std::abs(value));
    return text.size() - (text.starts_with("0.") ? 1 : 0) == line.size();
}

std::string MergeBlanks(std::string text) {
    text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
               text.end());
    return text;
}

std::vector<std::string> CutAtBlanks(std::string_view text) {
    const std::vector<std::string_view> pieces = Split(Trim(text), " ");
    return {pieces.begin(), pieces.end()};
}

std::string ItemAt(const std::vector<std::string>& list, int index) {
    return index >= 1 && index <= std::ssize(list) ? list[index - 1] : std::string();
}

} // namespace

void clsCommand::SetCommand(std::string_view line) {
    mWords = {""};
    mParameters = {""};
    std::string text(line);
    mCommand = Trim(text);
    if (text.empty() && mOptions.LeavesEmptyLineUnsplit)
        return;

    if (TakesParameterForm(text)) {
        mForm = CommandForm::Parameters;
        std::erase(text, '(');
        const auto separates = [this](char c) {
            return c == ')' || c == ',' || (c == '=' && mOptions.EqualsSeparatesParameters);
        };
        std::ranges::replace_if(text, separates, ' ');
        mParameters = CutAtBlanks(MergeBlanks(ReplaceAll(text, "->", " -> ")));
    } else {
        mForm = CommandForm::Words;
        if (mOptions.MergesBlanks)
            mCommand = MergeBlanks(mCommand);
        mWords = CutAtBlanks(mCommand);
    }
}

std::string clsCommand::Word(int index) const {
    return ProperCase(ItemAt(mWords, index));
}

std::string clsCommand::MetaParameter(int index) const {
    return ItemAt(mParameters, index);
}

bool clsCommand::TakesParameterForm(std::string_view line) const {
    return line.find_first_of(",()") != std::string_view::npos || Contains(line, "->") ||
           (mOptions.EqualsSelectsParameters && Contains(line, "=")) || IsBareNumber(line);
}

} // namespace kit
