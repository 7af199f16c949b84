/*
 * Formats the state of the space as captions and values and writes them to fixed rows of the
 * property panel. Values are read from the space at each call and none are kept, so a row is as
 * old as the last call that showed it.
 */
#include "events/window/PropertyRows.h"

#include "platform/base/Text.h"

namespace events {

using namespace platform;

namespace {

// The values are the panel's row numbers, from 0 to 5, so their order is the order on screen. A
// new row goes before FirstUnusedRow, which marks where the emptied rows begin.
enum Row { DataFolderRow, LinksRow, TopicFolderRow, MembersRow, AtomsRow, CompoundsRow, FirstUnusedRow };

} // namespace

void PropertyRows::ShowPropDataFolder() {
    ShowRow(DataFolderRow, "Data Folder: ", mSpace.DataPath());
}

void PropertyRows::ShowPropLinks() {
    ShowRow(LinksRow, "Links count: ", Concat(mSpace.Links().Count()));
}

void PropertyRows::ShowPropTopicFolder() {
    ShowRow(TopicFolderRow, "Atoms filespec: ", mSpace.Members().FileSpec());
}

void PropertyRows::ShowPropMembers() {
    ShowRow(MembersRow, "Members count: ", Concat(mSpace.Members().Count()));
}

void PropertyRows::ShowPropAtoms() {
    const clsAtoms& atoms = mSpace.Atoms();
    // Until the atoms are parsed, the row says "Pending" instead of a count.
    ShowRow(AtomsRow, "Atom count: ", atoms.Parsed() ? Concat(atoms.Count()) : "Pending");
}

void PropertyRows::ShowPropCompounds() {
    ShowRow(CompoundsRow, "Compounds: ", Concat(mSpace.Atoms().Compounds().Count(), " compounds exist"));
}

void PropertyRows::ShowProperties() {
    ShowPropDataFolder();
    ShowPropLinks();
    ShowPropTopicFolder();
    ShowPropMembers();
    ShowPropAtoms();
    ShowPropCompounds();
    for (int row = FirstUnusedRow; row < kit::PropertyPanel::RowCount; ++row)
        ShowRow(row, "", "");
}

void PropertyRows::ClearProperties() {
    for (int row = 0; row < FirstUnusedRow; ++row)
        ShowRow(row, "", "");
}

void PropertyRows::ShowRow(int row, std::string_view caption, std::string value) {
    mPanel.SetCaption(row, caption);
    mPanel.SetValue(row, std::move(value));
}

} // namespace events
