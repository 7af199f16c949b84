#pragma once

#include <functional>
#include <string>

#include <QListView>

#include "platform/base/Event.h"

namespace events {

// A list of TAB-separated rows that are made only when they come into view. A handler's failure goes no
// further.
class RowList : public QListView {
public:
    using RowMaker = std::function<std::string(int row)>;

    explicit RowList(QWidget* parent);

    // `makeRow` is kept until the next Fill, so it owns what it reads.
    void Fill(int count, RowMaker makeRow);

    // -1 when no row is selected.
    int SelectedRow() const;

    platform::Event<> Clicked; // also by releasing Up or Down
    platform::Event<> DoubleClicked;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    class Rows;

    Rows* mRows;
};

bool IsUpOrDown(const QKeyEvent& key);

} // namespace events
