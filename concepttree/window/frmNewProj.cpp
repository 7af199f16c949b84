/*
 * Asks for a new project's details, makes its folder and returns its initial state, leaving any
 * copying of texts and the first build to the caller. ShowModal resets the fields and waits; OK
 * leads to CreateProject, which checks the entries, creates the folder and leaves the result in
 * mCreated for ShowModal to hand over. The dialog can be shown again and again, so nothing from
 * one run may remain for the next.
 */
#include "concepttree/window/frmNewProj.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "concepttree/window/Forms.h"
#include "concepttree/window/frmPathBrowse.h"
#include "platform/base/Paths.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Encoding.h"

namespace concepttree {

using namespace platform;

frmNewProj::frmNewProj(QWidget* owner, Host& host)
    : QDialog(owner),
      mHost(host),
      txtAuthor(Make<QLineEdit>(this, "txtAuthor")),
      txtProjName(Make<QLineEdit>(this, "txtProjName")),
      txtProjDesc(MakeDescriptionBox(this)),
      txtTextFolder(Make<QLineEdit>(this, "txtTextFolder")),
      chkCopy(Make<QCheckBox>(this, "chkCopy")),
      lblDate(MakeLabel(this, "lblDate", "", font())),
      lblTime(MakeLabel(this, "lblTime", "", font())) {
    setObjectName("frmNewProj");
    QPushButton* cmdBrowse = MakeButton(this, "cmdBrowse", "Browse");
    QPushButton* cmdOK = MakeButton(this, "cmdOK", "OK");
    QPushButton* cmdCancel = MakeButton(this, "cmdCancel", "Cancel");
    cmdOK->setDefault(true);
    // An exception must not pass from a slot into Qt's event loop, so both handlers run under
    // CarryOn.
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { CarryOn([this] { Browse(); }); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { CarryOn([this] { CreateProject(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow("Author:", txtAuthor);
    fields->addRow("Project Name:", txtProjName);
    fields->addRow("Project Description:", txtProjDesc);
    fields->addRow("Text Folder:", Row({{txtTextFolder, 1}, cmdBrowse}));
    fields->addRow("Copy Text To Project Folder:", chkCopy);
    MakeToolWindow(this, "New Project",
                   Column({Row({MakeTitle(this, "Create a New Project"), Spring, lblDate, lblTime}),
                           {fields, 1},
                           Row({Spring, cmdOK, cmdCancel})}),
                   {600, 320});
    // Tab order follows creation, and the button was made after all the fields; this puts it right
    // after its text box.
    setTabOrder(txtTextFolder, cmdBrowse);
}

std::optional<NewProject> frmNewProj::ShowModal() {
    // Read once, so the date and time belong together. CreateProject takes them back from the
    // labels, so a project's creation time is when the dialog opened and not when OK was pressed.
    const Stamp now = Stamp::Now();
    SetCaption(lblDate, now.Date);
    SetCaption(lblTime, now.Time);
    txtAuthor->clear();
    txtProjName->clear();
    txtProjDesc->SetText({});
    txtTextFolder->setText(ToQString(mHost.ProgramFolder()));
    chkCopy->setChecked(true);
    txtAuthor->setFocus();
    exec();
    // Empty after Cancel. The exchange also clears the member, so that a later cancelled run
    // cannot return this project again.
    return std::exchange(mCreated, std::nullopt);
}

void frmNewProj::Browse() {
    // Made on first use and then kept; as a child of this dialog it is deleted with it.
    if (!mPicker)
        mPicker = new frmPathBrowse(this);
    if (const std::optional<QString> folder = mPicker->ShowModal())
        txtTextFolder->setText(*folder);
    activateWindow();
}

void frmNewProj::CreateProject() {
    // The checks stop at the first empty box, so the user gets one message at a time, with the
    // focus where the entry is missing. A box holding only spaces passes.
    if (!Require(txtAuthor, "Please Enter Author Name") ||
        !Require(txtProjName, "Please Enter a Project Name") ||
        !Require(txtTextFolder, "Please Enter a Text Directory"))
        return;

    NewProject project;
    ProjectState& state = project.State;
    state.gstrProjName = ToBytes(txtProjName->text());
    state.gstrProjAuth = ToBytes(txtAuthor->text());
    // Line breaks and commas each become one space, so "red,blue" is kept as "red blue".
    state.gstrProjDesc = ReplaceAll(ReplaceAll(txtProjDesc->Text(), CrLf, " "), ",", " ");
    state.gstrProjCDate = Stamp{ToBytes(lblTime->text()), ToBytes(lblDate->text())}.Text();
    state.gstrProjMDate = state.gstrProjCDate;
    state.gblnSaved = false;
    try {
        // Done only once the entries have passed, so that an incomplete form creates nothing on
        // disk.
        state.gstrProjDir = MakeProjectFolder(mHost.ProgramFolder(), state.gstrProjName, state.Made);
    } catch (const Error& error) {
        ShowFailure(mHost, "The project folder could not be created.", error.what());
        // The dialog stays open with the name selected, ready to be typed over, since the folder
        // is made from that name.
        txtProjName->setFocus();
        txtProjName->selectAll();
        return;
    }

    const std::string textFolder = AbsolutePath(ToBytes(txtTextFolder->text()));
    if (chkCopy->isChecked())
        project.CopyFrom = textFolder;
    // When copying, the project reads its texts from its own Text folder, which StartNewProject
    // fills from CopyFrom. Otherwise CopyFrom stays empty and the texts are read where they lie.
    state.gstrArchiveDir = project.CopyFrom ? JoinPath(state.gstrProjDir, "Text/") : JoinPath(textFolder, "");
    // Must be set before accept(), which ends the exec() that ShowModal is waiting in.
    mCreated = std::move(project);
    accept();
}

bool frmNewProj::Require(QLineEdit* box, const std::string& request) {
    if (!box->text().isEmpty())
        return true;
    mHost.ShowBox({.Text = request});
    box->setFocus();
    return false;
}

} // namespace concepttree
