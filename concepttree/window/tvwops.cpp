/*
 * Empties, expands or collapses the whole results tree. Expanding and collapsing share one helper,
 * which takes the QTreeView method as a pointer and sets the status bar's progress and text before
 * and after the call.
 */
#include "concepttree/window/tvwops.h"

namespace concepttree {
namespace {

void ChangeAllNodes(ConceptTree& tree, StatusBar& status, const QString& text, void (QTreeView::*change)()) {
    const size_t nodes = tree.NodeCount();
    if (nodes == 0)
        return;
    status.ShowProgress(1, nodes);
    status.ShowText(text);
    (tree.*change)();
    status.ShowProgress(nodes, nodes);
    status.ShowIdle();
}

} // namespace

void ClearTree(ConceptTree& tree) {
    // An empty record takes the place of the shown one.
    tree.ShowTable(std::make_shared<VLRecord>());
}

void ExpandAllNodes(ConceptTree& tree, StatusBar& status) {
    ChangeAllNodes(tree, status, "Expanding All Trees...", &QTreeView::expandAll);
}

void CollapseAllNodes(ConceptTree& tree, StatusBar& status) {
    ChangeAllNodes(tree, status, "Collapsing All Trees...", &QTreeView::collapseAll);
}

} // namespace concepttree
