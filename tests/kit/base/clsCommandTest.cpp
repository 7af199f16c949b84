/*
 * Builds clsCommand from a line and a set of options, and checks whether it is taken as words or
 * as parameters and how it is split. Describe turns the outcome into one text for the table of
 * cases.
 */
#include <gtest/gtest.h>

#include "kit/base/clsCommand.h"

namespace kit {
namespace {

constexpr CommandOptions Plain;
constexpr CommandOptions Separating{.EqualsSeparatesParameters = true};
constexpr CommandOptions Everything{true, true, true, true};

// The form's letter, then each word, then each parameter.
std::string Describe(const clsCommand& command) {
    std::string text = command.CommandType() == CommandForm::Words ? "W " : "P ";
    for (int i = 1; i <= command.WordCount(); ++i)
        text += "[" + command.Word(i) + "]";
    for (int i = 1; i <= command.ParameterCount(); ++i)
        text += "<" + command.MetaParameter(i) + ">";
    return text;
}

// A comma, an arrow or brackets make a line parameters. Otherwise words are split at blanks alone,
// so by default two extra blanks give two empty words, and a tab stays inside its word.
TEST(clsCommand, SplitsLinesByTheProgramsOptions) {
    const struct {
        CommandOptions Options;
        const char* Line;
        const char* Expected;
    } cases[] = {
        {Plain, " load members.TXT ", "W [Load][Members.txt]<>"},
        {Plain, "load\tx", "W [Load\tX]<>"},
        {Plain, "Cluster   100", "W [Cluster][][][100]<>"},
        {Everything, "Cluster   100", "W [Cluster][100]<>"},
        {Plain, "10,20->b8", "P []<10><20><->><b8>"},
        {Plain, "a-->b", "P []<a-><->><b>"},
        {Plain, "Cut(A1)", "P []<CutA1>"},
        {Plain, "Cut (A1, B8)", "P []<Cut><A1><B8>"},
        {Plain, ",", "P []"},
        {Separating, "A = 4", "W [A][=][4]<>"},
        {Everything, "A = 4", "P []<A><4>"},
        {Plain, "A=4, 5", "P []<A=4><5>"},
        {Separating, "A=4, 5", "P []<A><4><5>"},
        {Plain, "", "P []"},
        {Everything, "", "W []<>"},
        {Everything, "   ", "W <>"},
    };
    for (const auto& [options, line, expected] : cases)
        EXPECT_EQ(Describe(clsCommand(options, line)), expected) << line;
}

TEST(clsCommand, OnlyANumberInItsShortestFormIsAParameterLine) {
    for (const char* line : {"12", "3.5", ".5", "100", "1e2"})
        EXPECT_EQ(clsCommand(Plain, line).MetaParameter(1), line);
    // 0.5 fails where .5 passes, and the blank after 12 counts although Command gives the line
    // trimmed. Zero, signed numbers and one too large are words too.
    for (const char* line : {"012", "12.0", "-5", "0", "+7", "12 ", "0.5", "1e999"})
        EXPECT_EQ(clsCommand(Plain, line).CommandType(), CommandForm::Words) << line;
}

TEST(clsCommand, KeepsTheTrimmedLineAndAnswersAnyIndex) {
    EXPECT_EQ(clsCommand(Plain, "  Load  x  ").Command(), "Load  x");
    const clsCommand command(Everything, "  Load  x  ");
    EXPECT_EQ(command.Command(), "Load x");
    // Numbering starts at 1 and this line has two words, so 3 is just past the end.
    for (const int index : {-1, 0, 3})
        EXPECT_EQ(command.Word(index) + command.MetaParameter(index), "");
}

} // namespace
} // namespace kit
