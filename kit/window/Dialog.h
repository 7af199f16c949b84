#pragma once

#include <string>

#include <QDialog>

#include "kit/window/Options.h"
#include "platform/qt/Settings.h"

namespace kit {

// What the dialogs know of the program that shows them.
struct DialogContext {
    std::string ProgramFolder;
    platform::Settings SetupSettings;
    DialogOptions Options;
};

// What the kit's three dialogs share. Each is made for one use: set its properties, call ShowModal, then
// read the choice if OK is true. A dialog never acts on the choice and reports no failure.
class Dialog : public QDialog {
public:
    // Gives OK.
    bool ShowModal();
    bool OK() const { return result() == Accepted; }
    void SetOK(bool ok) { setResult(ok ? Accepted : Rejected); }

protected:
    static constexpr int ButtonWidth = 1215;
    static constexpr int ButtonHeight = 495;

    Dialog(QWidget* owner, const QString& name, DialogContext context);

    // Reads the properties into the controls, just before the dialog is shown.
    virtual void Load() = 0;

    // A fixed border without minimise and maximise buttons.
    void FixSize(int width, int height);

    std::string OrProgramFolder(const std::string& folder) const;

    const DialogContext mContext;
    QPushButton* const cmdOK;
    QPushButton* const cmdCancel;
};

} // namespace kit
