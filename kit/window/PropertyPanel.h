#pragma once

#include <array>
#include <string>
#include <string_view>

#include "kit/window/Options.h"
#include "platform/qt/Panel.h"

class QLabel;
class QLineEdit;

namespace kit {

// A caption over eight rows of a caption and a value. It takes the width it is given and sets its own height.
class PropertyPanel : public platform::Panel {
public:
    static constexpr int RowCount = 8;

    PropertyPanel(QWidget* parent, const PropertyPanelOptions& options, int whiteSpace);

    // A letter after "&" is the access key of the row's value.
    void SetCaption(int row, std::string_view caption);

    // The bytes that were set, until the user edits them.
    const std::string& Value(int row) const { return mRows.at(row).Value; }
    void SetValue(int row, std::string value);

    QLineEdit* ValueBox(int row) const { return mRows.at(row).txtProperty; }

    // The user changed that row's value; SetValue does not raise it. A handler's failure goes no further.
    platform::Event<int> ValueEdited;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        platform::Panel* picProperty = nullptr;
        QLabel* lblPropertyCaption = nullptr;
        QLineEdit* txtProperty = nullptr;
        std::string Value;
    };

    void AddRow(int index);
    void StackRows();
    void LayoutRow(const Row& row) const;

    PropertyPanelOptions mOptions;
    int mWhiteSpace;
    QLabel* lblPropertiesCaption;
    std::array<Row, RowCount> mRows;
    platform::Subscriptions mSubscriptions;
};

} // namespace kit
