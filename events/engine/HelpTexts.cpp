/*
 * Builds the two help boxes of the command grammar, one for commands and one for colors. Both go
 * through HelpBox, which joins their lines into one text; showing the box is left to the caller.
 * The texts are plain strings with no tie to the code that carries out commands, so a change to
 * the grammar has to be repeated here by hand.
 */
#include "events/engine/HelpTexts.h"

#include "platform/base/Text.h"

namespace events {

using namespace platform;

namespace {

Box HelpBox(const char* title, std::initializer_list<std::string> lines) {
    // The separator goes between lines only, so an empty string in the list shows as a blank line
    // and the text does not end in a line break.
    return {.Text = Join(lines, CrLf), .Symbol = Icon::Information, .Title = title};
}

} // namespace

// Square brackets mark the optional part of a command. The row of 75 underscores, with a blank
// line on either side, sets Help and Exit apart from the other commands.
Box CommandHelp() {
    return HelpBox(" Command Grammar Help",
                   {
                       "Load[ Links]: loads the Links data elements to memory",
                       "Load[ Members]: loads the radial Members data elements to memory",
                       "Load[ Atoms]: loads the radial Members data elements to memory",
                       "Load[ Compounds]: loads the radial Members data elements to memory",
                       "Extract[ Events]: Extracts atom and compound data for members",
                       "",
                       "Show Topic: displays the topic space of all atoms",
                       "Show Atom|Link X: where X=Atom or Link line number; displays sceneGlyph",
                       "Remark: show the remark editor",
                       "Legend[ 0|1|2]: Toggle display level of atom legends (Labels) ",
                       "",
                       std::string(75, '_'),
                       "",
                       "Help[ Color]: show this help information, or color help ",
                       "Exit",
                   });
}

Box ColorHelp() {
    return HelpBox(" Color Command Grammar Help",
                   {
                       "ComponentName ColorName",
                       "",
                       "    Where ComponentName may be any of the following:",
                       "       Atom, Link,  Arc, Field, Labels, ListText, ListBackground",
                       "",
                       "    Where ColorName may be any of the following colors:",
                       "       Black, Gray, LightGray, DarkGray, Red, Green, ",
                       "       Yellow, Blue, Magenta, Cyan, or White",
                   });
}

} // namespace events
