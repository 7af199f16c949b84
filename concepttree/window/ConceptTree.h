#pragma once

#include <memory>

#include <QTreeView>

#include "concepttree/engine/VLRecord.h"

namespace concepttree {

// A concept table as a tree: a root for each concept, a leaf for each of its neighbourhoods. It shows the
// table's own bytes and makes nothing for a node that is never seen.
class ConceptTree : public QTreeView {
public:
    explicit ConceptTree(QWidget* parent);

    // Every node starts collapsed.
    void ShowTable(std::shared_ptr<const VLRecord> table);

    size_t NeighborhoodCount() const;
    size_t NodeCount() const;

private:
    class Model;
    Model* const mModel;
};

} // namespace concepttree
