#include "platform/qt/QtHost.h"

#include <array>
#include <atomic>
#include <optional>

#ifdef __linux__
#include <csignal>
#include <ctime>
#endif

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/MessageBox.h"

namespace platform {
namespace {

constexpr std::uint32_t MillisecondsBetweenRuns = 10;

// A loop that lets messages run asks for them millions of times, far more often than anyone could tell, so
// they run at most every MillisecondsBetweenRuns. To read the clock at each ask would cost such a loop
// more than much of its own work: while one goes on, a timer of the system raises a flag at that pace
// instead, and an ask reads only the flag. The timer stops whenever the program waits for input, and
// starts again at the next ask. Where the system gives no such timer, each ask reads the clock.
class Pace {
public:
    // One for the process, as the signal is.
    static Pace& Shared() {
        static Pace pace;
        return pace;
    }

    bool Ticking() const { return mTicking; }

    // Whether the pace has come round since it was last taken.
    static bool Take() {
        if (!Due.load(std::memory_order_relaxed))
            return false;
        Due.store(false, std::memory_order_relaxed);
        return true;
    }

    void Start() {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        if (!dispatcher || !SetTimer(MillisecondsBetweenRuns))
            return;
        mTicking = true;
        QObject::connect(
            dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [this] { Stop(); },
            Qt::SingleShotConnection);
    }

    void Stop() {
        if (!mTicking)
            return;
        SetTimer(0);
        mTicking = false;
        Due.store(false, std::memory_order_relaxed);
    }

private:
    static_assert(std::atomic<bool>::is_always_lock_free, "a signal may set it");
    static inline std::atomic<bool> Due{false};

    static void Raise(int /*signal*/) { Due.store(true, std::memory_order_relaxed); }

#ifdef __linux__
    // On a signal of the program's own, which nothing else has taken.
    Pace() {
        const int signal = SIGRTMIN;
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) != 0 || before.sa_handler != SIG_DFL)
            return;
        struct sigaction action {};
        action.sa_handler = &Raise;
        action.sa_flags = SA_RESTART; // calls under way go on
        sigemptyset(&action.sa_mask);
        sigevent event{};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = signal;
        timer_t timer{};
        if (sigaction(signal, &action, nullptr) == 0 && timer_create(CLOCK_MONOTONIC, &event, &timer) == 0)
            mTimer = timer;
    }

    // Every so many milliseconds from now on, or never for 0.
    bool SetTimer(std::uint32_t milliseconds) {
        itimerspec every{};
        every.it_value.tv_nsec = every.it_interval.tv_nsec = long{milliseconds} * 1'000'000;
        return mTimer && timer_settime(*mTimer, 0, &every, nullptr) == 0;
    }

    std::optional<timer_t> mTimer;
#else
    Pace() = default;
    bool SetTimer(std::uint32_t /*milliseconds*/) {
        return false;
    }
#endif
    bool mTicking = false;
};

// Each in the order of its enumeration.
constexpr std::array Icons{QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Question,
                           QMessageBox::Warning, QMessageBox::Critical};
constexpr std::array AnswerButtons{QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No};
constexpr std::array Cursors{Qt::ArrowCursor, Qt::WaitCursor, Qt::BusyCursor, Qt::CrossCursor};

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
    if (auto* text = dialog.findChild<QLabel*>("qt_msgbox_label"); text && box.RightAligned)
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const ScopedPointer arrow(*this, Pointer::Default);
    const int pressed = dialog.exec();
    for (const Answer answer : answers) {
        if (Pick(AnswerButtons, answer) == pressed)
            return answer;
    }
    return answers.back();
}

void QtHost::RunMessages() {
    Pace& pace = Pace::Shared();
    if (!pace.Ticking()) {
        const bool due = CoarseMillisecondCounter() - mLastRun >= MillisecondsBetweenRuns;
        pace.Start();
        if (!due)
            return;
    } else if (!Pace::Take()) {
        return;
    }
    QApplication::processEvents();
    mLastRun = CoarseMillisecondCounter();
}

void QtHost::Beep() {
    QApplication::beep();
}

void QtHost::SetPointer(Pointer pointer) {
    if (pointer == mPointer)
        return;
    if (mPointer != Pointer::Default)
        QApplication::restoreOverrideCursor();
    if (pointer != Pointer::Default)
        QApplication::setOverrideCursor(Pick(Cursors, pointer));
    mPointer = pointer;
}

bool QtHost::ShellOpen(const std::string& target, const std::vector<std::string>& arguments) {
    if (!PathExists(target)) {
        const QUrl address(SystemText(target));
        return !address.scheme().isEmpty() && QDesktopServices::openUrl(address);
    }
    const QString path = SystemText(AbsolutePath(target));
    if (!IsExecutableFile(target))
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));

    QStringList list;
    for (const std::string& argument : arguments)
        list.append(SystemText(argument));
    return QProcess::startDetached(path, list);
}

} // namespace platform
