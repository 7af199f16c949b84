#pragma once

#include <optional>

#include <QListView>

#include "concepttree/engine/WordLists.h"

class QLabel;

namespace concepttree {

// A list of words that keeps itself sorted without regard to case, and its total up to date.
class WordListBox : public QListView {
public:
    WordListBox(QWidget* parent, const QString& name, const QString& totalName);

    const Words& Items() const;
    void SetItems(Words words);
    void Add(std::string word);

    // Removes the selected word, after which none is selected.
    std::optional<std::string> TakeSelected();

    QLabel* const lblTotal; // a sibling, for the parent to place

private:
    class Model;
    void ShowTotal();

    Model* const mModel;
};

// Replaces the target's words by the source's, each once whatever its case.
void MoveAllItems(const WordListBox& source, WordListBox& target);

} // namespace concepttree
