#pragma once

#include "events/engine/clsSpace.h"
#include "kit/window/PropertyPanel.h"

namespace events {

// Writes the state of the space into the first six rows of the property panel.
class PropertyRows {
public:
    PropertyRows(kit::PropertyPanel& panel, clsSpace& space) : mPanel(panel), mSpace(space) {}

    void ShowPropDataFolder();
    void ShowPropLinks();
    void ShowPropTopicFolder();
    void ShowPropMembers();
    void ShowPropAtoms();
    void ShowPropCompounds();

    // All six, with the unused rows emptied.
    void ShowProperties();
    void ClearProperties();

private:
    void ShowRow(int row, std::string_view caption, std::string value);

    kit::PropertyPanel& mPanel;
    clsSpace& mSpace;
};

} // namespace events
