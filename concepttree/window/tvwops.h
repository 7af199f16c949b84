#pragma once

#include "concepttree/window/ConceptTree.h"
#include "concepttree/window/StatusBar.h"

// Operations on the whole results tree. The last two do nothing when it has no nodes.
namespace concepttree {

void ClearTree(ConceptTree& tree);
void ExpandAllNodes(ConceptTree& tree, StatusBar& status);
void CollapseAllNodes(ConceptTree& tree, StatusBar& status);

} // namespace concepttree
