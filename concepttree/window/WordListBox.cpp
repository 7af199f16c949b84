/*
 * Shows a list of words sorted without regard to case and keeps a separate label at its length.
 * Changes to the words go through the view, which has its model alter them between the begin and
 * end calls that Qt needs to keep views in step, and then rewrites the total. Code outside reads
 * the words by reference, so a caller that wants to keep or alter them takes a copy.
 */
#include "concepttree/window/WordListBox.h"

#include <algorithm>

#include "concepttree/window/Forms.h"
#include "platform/base/Text.h"
#include "platform/qt/Encoding.h"

namespace concepttree {

using namespace platform;

class WordListBox::Model : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const Words& Items() const { return mWords; }

    void Reset(Words words) {
        // Words that differ only in case compare as equal here, and the stable sort leaves them in
        // the order they came in.
        std::ranges::stable_sort(words, LessNoCase);
        beginResetModel();
        mWords = std::move(words);
        endResetModel();
    }

    void Add(std::string word) {
        // The place after any equal words: "Apple" added to "apple", "bear" goes to row 1.
        const auto place = std::ranges::upper_bound(mWords, word, LessNoCase);
        const auto row = static_cast<int>(place - mWords.begin());
        beginInsertRows({}, row, row);
        mWords.insert(place, std::move(word));
        endInsertRows();
    }

    std::string Take(int row) {
        std::string word = mWords.at(row);
        beginRemoveRows({}, row, row);
        mWords.erase(mWords.begin() + row);
        endRemoveRows();
        return word;
    }

    int rowCount(const QModelIndex& parent) const override {
        // A flat list has no rows below an item, so only the invisible root reports any.
        return parent.isValid() ? 0 : static_cast<int>(mWords.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        return role == Qt::DisplayRole && index.isValid() ? ToQString(mWords[index.row()]) : QVariant();
    }

private:
    // Stays sorted by LessNoCase; both the search in Add and the removal of repeats in
    // MoveAllItems depend on it.
    Words mWords;
};

WordListBox::WordListBox(QWidget* parent, const QString& name, const QString& totalName)
    : QListView(parent), lblTotal(MakeField(parent, totalName)), mModel(new Model(this)) {
    setObjectName(name);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setModel(mModel);
    ShowTotal();
}

const Words& WordListBox::Items() const {
    return mModel->Items();
}

void WordListBox::SetItems(Words words) {
    mModel->Reset(std::move(words));
    ShowTotal();
}

void WordListBox::Add(std::string word) {
    mModel->Add(std::move(word));
    ShowTotal();
}

std::optional<std::string> WordListBox::TakeSelected() {
    const QModelIndexList selected = selectedIndexes();
    if (selected.isEmpty())
        return std::nullopt;
    std::string word = mModel->Take(selected.front().row());
    // Removing the selected row can make Qt select its neighbour, which the next call would then
    // take unasked.
    clearSelection();
    ShowTotal();
    return word;
}

void WordListBox::ShowTotal() {
    SetCaption(lblTotal, Concat("Total: ", Items().size()));
}

void MoveAllItems(const WordListBox& source, WordListBox& target) {
    Words words = source.Items();
    // std::unique drops only neighbours, which suffices because the source is sorted: "Tea",
    // "tea", "zoo" becomes "Tea", "zoo".
    words.erase(std::unique(words.begin(), words.end(), EqualsNoCase), words.end());
    target.SetItems(std::move(words));
}

} // namespace concepttree
