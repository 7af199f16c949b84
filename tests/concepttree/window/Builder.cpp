/*
 * Builds the real main window over a program folder and drives it by object name, through its menu
 * commands, buttons and lists. The callback that stands in for file dialogs takes its answers from
 * a queue, so a test lines them up before it triggers the command. The New Project dialog blocks
 * the command that opens it and is therefore filled from a timer. The snapshot joins project
 * fields and visible text into one string, so two states can be compared at once.
 */
#include "tests/concepttree/window/Builder.h"

#include <QAction>
#include <QDialog>
#include <QTimer>

#include "platform/qt/Encoding.h"

namespace concepttree {

using namespace platform;
using namespace support;

Builder::Builder()
    : Main(Desktop, [this](QWidget* /*owner*/, const FileRequest& request) -> std::optional<std::string> {
          // Recorded before the queue is looked at, so a cancelled dialog counts as a request too.
          Requests.push_back(request);
          if (Choices.empty())
              return std::nullopt;
          const std::string path = Folder.Path(Choices.front());
          Choices.pop_front();
          return path;
      }) {
    Folder.MakeFolder("Projects");
    Folder.Write("texts/story.txt", Story);
    Main.Start();
}

QAction* Builder::Menu(const QString& name) const {
    return Main.findChild<QAction*>(name);
}

void Builder::Press(const QString& name) const {
    Find<QAbstractButton>(Main, name)->click();
}

void Builder::Select(const QString& list, int row) const {
    auto* view = Find<QAbstractItemView>(Main, list);
    view->setCurrentIndex(view->model()->index(row, 0));
}

std::string Builder::Items(const QString& list) const {
    return Join(ItemsOf(Main, list), " ");
}

void Builder::Do(const QString& name) {
    // A name that belongs to no action gives null and is taken for a button.
    if (QAction* command = Menu(name))
        command->trigger();
    else
        Press(name);
}

void Builder::Do(const QString& name, std::string_view file) {
    Choices.emplace_back(file);
    Do(name);
}

bool Builder::InNewProjectDialog(const std::function<void(QWidget&)>& fill) {
    bool shown = false;
    // Context of the timer below. If the command returns without the dialog, `scope` is destroyed
    // and the pending call with it, so the lambda cannot run later on references to dead locals.
    const QObject scope;
    QTimer::singleShot(0, &scope, [&] {
        auto* dialog = Find<QDialog>(Main, "frmNewProj");
        shown = dialog->isVisible();
        fill(*dialog);
        // A dialog still open, because `fill` did nothing or OK was refused, would keep the
        // command from returning.
        if (dialog->isVisible())
            dialog->reject();
    });
    Do("mnuNew");
    return shown;
}

bool Builder::Create(const std::string& name, const std::string& textFolder, bool copy) {
    return InNewProjectDialog([&](QWidget& dialog) {
        Find<QLineEdit>(dialog, "txtAuthor")->setText("Ann");
        Find<QLineEdit>(dialog, "txtProjName")->setText(ToQString(name));
        Find<QLineEdit>(dialog, "txtTextFolder")->setText(ToQString(Folder.Path(textFolder)));
        Find<QCheckBox>(dialog, "chkCopy")->setChecked(copy);
        Press("cmdOK");
    });
}

void Builder::CreateAndSave(const std::string& name) {
    Create(name);
    Do("mnuSaveAs", name + ".prj");
}

std::string Builder::Snapshot() const {
    std::string all =
        Concat(ToBytes(Main.windowTitle()), '|', Main.gstrProjDir, '|', Main.gstrSaveDir, Main.gstrSaveFile,
               '|', Main.gstrProjMDate, Main.gblnSaved ? "|saved|" : "|modified|", Main.glngArchiveSize, '|',
               Join(Main.gvarStopwords, ","), '|', Join(Main.gvarGowords, ","), '|');
    for (const std::string_view centre : ConceptsOf(*Main.gvlrHash))
        Append(all, centre, '=', Main.gvlrHash->Text(centre), '\n');
    for (const QLabel* label : Main.centralWidget()->findChildren<QLabel*>())
        Append(all, ToBytes(label->text()), '\n');
    for (const char* list : {"lstSWords", "lstAvailWords", "lstGWords", "tvwResults"})
        Append(all, Items(list), '\n');
    // One sign per command in this order: a new project without a project file gives ++-++, since
    // only Save is off.
    for (const char* command : {"mnuNew", "mnuOpen", "mnuSave", "mnuSaveAs", "mnuCreateHALVET"})
        all += Menu(command)->isEnabled() ? '+' : '-';
    return all + Text("lblStatus");
}

} // namespace concepttree
