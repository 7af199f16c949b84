/*
 * Carries out a program's requests to the desktop: message boxes, event processing, the beep, the
 * pointer and opening files or addresses. Shown text is decoded by ToQString or ToQLines, but
 * paths, addresses and arguments by SystemText. Tables turn enumeration values into toolkit
 * values, and ShowBox searches one of them again to turn the pressed button back into an answer.
 */
#include "platform/qt/QtHost.h"

#include <array>

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/MessageBox.h"

namespace platform {
namespace {

// Each in the order of its enumeration.
constexpr std::array Icons{QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Question,
                           QMessageBox::Warning, QMessageBox::Critical};
constexpr std::array AnswerButtons{QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No};
constexpr std::array Cursors{Qt::ArrowCursor, Qt::WaitCursor, Qt::BusyCursor, Qt::CrossCursor};

// A value past the end of the table makes at() throw, so a new enumerator needs its entry at the
// same position.
template <typename Table, typename Enumeration>
auto Pick(const Table& table, Enumeration value) {
    return table.at(static_cast<size_t>(value));
}

// The last answer is the one that commits to nothing.
std::vector<Answer> AnswersOf(Buttons buttons) {
    const std::array<std::vector<Answer>, 4> answers{{{Answer::Ok},
                                                      {Answer::Ok, Answer::Cancel},
                                                      {Answer::Yes, Answer::No},
                                                      {Answer::Yes, Answer::No, Answer::Cancel}}};
    return Pick(answers, buttons);
}

// An open modal widget comes first, so that the box belongs to the dialog in use. With null,
// MessageBox centres the box on the screen.
QWidget* BoxOwner() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !window->parentWidget())
            return window;
    }
    return nullptr;
}

QString SystemText(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

} // namespace

QtHost::QtHost(std::string title, std::string programFolder, std::string commandLine)
    : mTitle(std::move(title)),
      mProgramFolder(std::move(programFolder)),
      mCommandLine(std::move(commandLine)) {}

Answer QtHost::ShowBox(const Box& box) {
    const std::vector<Answer> answers = AnswersOf(box.Choices);
    MessageBox dialog(BoxOwner());
    dialog.setWindowTitle(ToQString(box.Title.value_or(mTitle)));
    dialog.setIcon(Pick(Icons, box.Symbol));
    dialog.setTextFormat(Qt::PlainText);
    dialog.setText(ToQLines(box.Text));
    for (const Answer answer : answers)
        dialog.addButton(Pick(AnswerButtons, answer));
    dialog.setDefaultButton(Pick(AnswerButtons, box.Default.value_or(answers.front())));
    // Must precede exec, because MessageBox copies the label's alignment into its text view when
    // first made visible.
    if (auto* text = dialog.findChild<QLabel*>("qt_msgbox_label"); text && box.RightAligned)
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const ScopedPointer arrow(*this, Pointer::Default);
    const int pressed = dialog.exec();
    for (const Answer answer : answers) {
        if (Pick(AnswerButtons, answer) == pressed)
            return answer;
    }
    // A result that matches no offered button counts as the last answer: No for Yes and No, Ok for
    // Ok alone.
    return answers.back();
}

// A loop that lets messages run asks far more often than anyone could tell, so they run at most every
// TimeBetweenRuns, as the pace says.
void QtHost::RunMessages() {
    if (!mPace.Due())
        return;
    QApplication::processEvents();
    mPace.Ran();
}

void QtHost::Beep() {
    QApplication::beep();
}

void QtHost::SetPointer(Pointer pointer) {
    if (pointer == mPointer)
        return;
    // The toolkit stacks override cursors. Popping the old one before pushing the next keeps at
    // most one of this host's on the stack, so a single pop brings back the default.
    if (mPointer != Pointer::Default)
        QApplication::restoreOverrideCursor();
    if (pointer != Pointer::Default)
        QApplication::setOverrideCursor(Pick(Cursors, pointer));
    mPointer = pointer;
}

bool QtHost::ShellOpen(const std::string& target, const std::vector<std::string>& arguments) {
    // What exists on disk is opened as a file. Anything else needs a scheme, so a missing
    // readme.txt gives false.
    if (!PathExists(target)) {
        const QUrl address(SystemText(target));
        return !address.scheme().isEmpty() && QDesktopServices::openUrl(address);
    }
    const QString path = SystemText(AbsolutePath(target));
    // The arguments reach only an executable; a document is opened without them.
    if (!IsExecutableFile(target))
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));

    QStringList list;
    for (const std::string& argument : arguments)
        list.append(SystemText(argument));
    return QProcess::startDetached(path, list);
}

} // namespace platform
