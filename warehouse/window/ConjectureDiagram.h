#pragma once

#include <string>
#include <vector>

#include <QWidget>

class QLabel;

namespace warehouse {

// The conjecture as a picture: two values of column A stand in relation r when they share a value of
// column B. Its parts have fixed places and do not scale with the pane.
class ConjectureDiagram : public QWidget {
public:
    explicit ConjectureDiagram(QWidget* parent);

    // A negative column is not set; one beyond the headers leaves its name as it was.
    void ShowColumns(const std::vector<std::string>& headers, int columnA, int columnB);

    // The same in words.
    std::string Phrase() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Column {
        std::string Unset; // shown in place of a name
        std::string Name = Unset;
        bool IsSet = false;
        std::vector<QLabel*> Labels;

        void Show(const std::vector<std::string>& headers, int column);
    };

    QLabel* AddColumnLabel(int index, int left, int top);

    Column mA{" A "};
    Column mB{" B "};
    QLabel* lblR;
    bool mLinesShown = false; // from the first time that column A is set
};

} // namespace warehouse
