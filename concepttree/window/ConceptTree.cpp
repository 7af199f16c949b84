/*
 * Shows a concept table through a read-only item model whose nodes are views into the table's own
 * text. Reset only counts the leaves of each concept, which is all the view needs to lay out the
 * tree. A root's value is cut into leaves when the text of one of them is first asked for. The
 * model shares ownership of the table, so its views stay valid until the next Reset.
 */
#include "concepttree/window/ConceptTree.h"

#include "concepttree/engine/ConceptTable.h"
#include "platform/base/Error.h"
#include "platform/base/Text.h"
#include "platform/qt/Encoding.h"

namespace concepttree {

using namespace platform;

// The internal id of a root is 0, that of a leaf the row of its root plus 1.
class ConceptTree::Model : public QAbstractItemModel {
public:
    using QAbstractItemModel::QAbstractItemModel;

    void Reset(std::shared_ptr<const VLRecord> table) {
        std::vector<Root> roots;
        size_t leaves = 0;
        for (const std::string_view name : ConceptsOf(*table)) {
            const std::string_view value = table->Text(name);
            int count = 0;
            // This count must equal the number of pieces that Split later makes of the same value,
            // since TextOf uses a leaf's row as an index into them.
            ForEachPiece(value, ";", [&](std::string_view) { ++count; });
            roots.push_back({name, value, count});
            leaves += count;
        }
        // All roots are gathered before this point, so a failure on the way leaves the old table
        // on show.
        beginResetModel();
        mRoots = std::move(roots);
        mTable = std::move(table);
        mLeafCount = leaves;
        endResetModel();
    }

    size_t LeafCount() const { return mLeafCount; }

    QModelIndex index(int row, int column, const QModelIndex& parent) const override {
        if (row < 0 || row >= rowCount(parent) || column != 0)
            return {};
        // A child of the root in row 2 gets the id 3. A root's parent is the invalid index, whose
        // row is -1, so its id comes out as 0.
        return createIndex(row, 0, static_cast<quintptr>(parent.row()) + 1);
    }

    QModelIndex parent(const QModelIndex& node) const override {
        // The way back from index: the id 3 leads to the root in row 2, whose own id is 0.
        return IsLeaf(node) ? createIndex(static_cast<int>(node.internalId() - 1), 0, quintptr{0})
                            : QModelIndex();
    }

    int rowCount(const QModelIndex& node) const override {
        if (!node.isValid())
            return static_cast<int>(mRoots.size());
        return IsLeaf(node) ? 0 : mRoots[node.row()].LeafCount;
    }

    int columnCount(const QModelIndex& /*node*/) const override { return 1; }

    // Without the promise of no children, expanding everything visits each leaf as if it were a branch.
    Qt::ItemFlags flags(const QModelIndex& node) const override {
        return QAbstractItemModel::flags(node) | (IsLeaf(node) ? Qt::ItemNeverHasChildren : Qt::NoItemFlags);
    }

    QVariant data(const QModelIndex& node, int role) const override {
        QVariant text;
        if (role == Qt::DisplayRole && node.isValid())
            CarryOn([&] { text = ToQString(TextOf(node)); });
        return text;
    }

private:
    struct Root {
        std::string_view Name;
        std::string_view Value;
        int LeafCount;
        mutable std::vector<std::string_view> Leaves; // cut when the first is shown
    };

    // The invalid index has the id 0 as well and so passes for a root; test isValid before using
    // its row.
    static bool IsLeaf(const QModelIndex& node) { return node.internalId() != 0; }

    std::string_view TextOf(const QModelIndex& node) const {
        if (!IsLeaf(node))
            return mRoots[node.row()].Name;
        const Root& root = mRoots[node.internalId() - 1];
        // A leaf exists only where the count is at least 1, so an empty vector here means that the
        // value has not been cut yet.
        if (root.Leaves.empty())
            root.Leaves = Split(root.Value, ";");
        return root.Leaves[node.row()];
    }

    std::shared_ptr<const VLRecord> mTable; // what the views point into
    std::vector<Root> mRoots;
    size_t mLeafCount = 0;
};

ConceptTree::ConceptTree(QWidget* parent) : QTreeView(parent), mModel(new Model(this)) {
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setModel(mModel);
}

void ConceptTree::ShowTable(std::shared_ptr<const VLRecord> table) {
    mModel->Reset(std::move(table));
}

size_t ConceptTree::NeighborhoodCount() const {
    return mModel->LeafCount();
}

size_t ConceptTree::NodeCount() const {
    // Without a parent, rowCount gives the number of roots. Two concepts with 3 and 4
    // neighbourhoods make 2 + 7 = 9 nodes.
    return model()->rowCount() + NeighborhoodCount();
}

} // namespace concepttree
