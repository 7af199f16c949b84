#include "kit/window/CommandBar.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/Controls.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/Twips.h"

namespace kit {

using namespace platform;

namespace {

constexpr int HistoryKept = 15;
constexpr int ButtonWidth = 1215;
constexpr int ButtonHeight = 300;
constexpr int LineHeight = 315;
constexpr int LabelWidth = 2055;
constexpr int LabelHeight = 225;

QComboBox* MakeLine(QWidget* parent, const QString& name) {
    auto* line = Make<QComboBox>(parent, name);
    line->setEditable(true);
    line->setCompleter(nullptr);
    line->setInsertPolicy(QComboBox::NoInsert);
    return line;
}

void PushText(QComboBox* line, const QString& newText, int kept) {
    line->insertItem(0, line->currentText());
    if (line->count() > kept)
        line->removeItem(kept);
    line->setCurrentIndex(-1);
    line->setEditText(newText);
}

} // namespace

CommandBar::CommandBar(QWidget* parent, const CommandBarOptions& options, int margin)
    : Panel(parent),
      cmdDoCommand(MakeButton(this, options.ButtonName, options.ButtonCaption)),
      cboCommands(MakeLine(this, "cboCommands")),
      cboMsgs(MakeLine(this, options.ResponseName)),
      mOptions(options),
      mMargin(margin),
      lblComLine(MakeLabel(this, "lblComLine", "Command Line/History", SansFont(SmallPoints, QFont::Bold))),
      lblResponse(MakeLabel(this, "lblResponse", "Response Messages", SansFont(SmallPoints, QFont::Bold))) {
    setObjectName("picCommand");
    setAutoFillBackground(true);
    cmdDoCommand->setFont(SansFont(SmallPoints));
    cboMsgs->lineEdit()->setReadOnly(!options.ResponseEditable);

    tmrProgress.setSingleShot(true);
    connect(&tmrProgress, &QTimer::timeout, this, &CommandBar::FlushProgress);
    mSubscriptions.On(Resized, [this] { Layout(); });
}

std::string CommandBar::CommandLine() const {
    return ToBytes(cboCommands->currentText());
}

void CommandBar::SetCommandLine(std::string_view line) {
    cboCommands->setEditText(ToQString(line));
}

void CommandBar::FocusCommandLine() {
    cboCommands->setFocus();
}

void CommandBar::SelectCommandLine() {
    FocusCommandLine();
    cboCommands->lineEdit()->selectAll();
}

void CommandBar::AppendCommandHistory(std::string_view line) {
    PushText(cboCommands, ToQString(line), HistoryKept);
    if (mOptions.SelectsAfterHistoryPush)
        cboCommands->lineEdit()->selectAll();
}

void CommandBar::AppendMsgList(std::string_view message) {
    FlushProgress();
    PushText(cboMsgs, ToQString(message), mOptions.ResponsesKept);
    cboMsgs->lineEdit()->setCursorPosition(0);
}

void CommandBar::ShowProgress(std::string_view text) {
    if (!mProgress)
        tmrProgress.start(0);
    mProgress = text;
}

void CommandBar::FlushProgress() {
    if (!mProgress)
        return;
    cboMsgs->setEditText(ToQString(*mProgress));
    cboMsgs->lineEdit()->setCursorPosition(0);
    mProgress.reset();
}

void CommandBar::Layout() {
    const double lineLeft = ButtonWidth + 2 * mMargin;
    const double linesRight = InnerWidth(this) - LabelWidth;
    Place(cmdDoCommand, mMargin, mMargin, ButtonWidth, ButtonHeight);
    Place(cboCommands, lineLeft, mMargin, linesRight - lineLeft, LineHeight);
    Place(cboMsgs, mMargin, ButtonHeight + 2 * mMargin, linesRight - mMargin, LineHeight);
    const double labelLeft = lineLeft + OuterWidth(cboCommands) + mMargin;
    Place(lblComLine, labelLeft, 105, LabelWidth, LabelHeight);
    Place(lblResponse, labelLeft, 435, 1815, LabelHeight);
}

} // namespace kit
