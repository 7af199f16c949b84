/*
 * Connects the sampler's engine to its window. Typed lines, and Escape as Exit, go through
 * Interpret into moRoot, and the results come back as events, which the constructor's handlers
 * turn into rows, pane texts and messages. Because a split lets messages run, calls to Interpret
 * can nest. QueryUnload and Interpret therefore share mCloseWanted, which puts off a close until
 * the split has returned.
 */
#include "sampler/window/frmSplitter.h"

#include <QKeyEvent>
#include <QLocale>

#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/TextPane.h"
#include "sampler/window/FilePane.h"

namespace sampler {

using namespace platform;

namespace {

constexpr kit::FrameOptions Options{.Title = ProgramTitle,
                                    .FormName = "frmSplitter",
                                    .Caption = "Splitter  version 1.0.4",
                                    .MetricsSection = "MetricsfrmSplitter",
                                    .MemberCaption = "Selection Content",
                                    .Bar = {.SelectsAfterHistoryPush = true},
                                    .Dialogs = {.OkNeedsEdit = true, .TwoClicksAccept = true}};

constexpr Color FileBackground = Rgb(255, 224, 192);
constexpr Color ListingBackground = Rgb(255, 192, 192);

enum Row { DataFolderRow, InputRow, ResidueRow, ModulusRow, OutputRow };

// Always in threes; left to itself, a locale may group otherwise or not at all.
std::string Grouped(std::uint64_t number) {
    QString digits = QString::number(number);
    // Works from the right so that the offsets still to come stay valid: 1234567 gets separators
    // at 4 and then at 1, and 123 gets none.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLocale().groupSeparator());
    return ToBytes(digits);
}

std::string FileNamesIn(const std::string& folder) {
    std::string names;
    CarryOn([&] {
        for (const FolderEntry& entry : ListFolder(JoinPath(folder, ""))) {
            if (!entry.IsFolder && !entry.IsHidden)
                Append(names, entry.Name, CrLf);
        }
    });
    return names;
}

} // namespace

frmSplitter::frmSplitter(Host& host)
    : MainFrame(host, Options),
      picXFormLeft(AddFilePane(picLeft[Upper], "XFormLeft", "Output file contents")),
      picXFormRight(AddFilePane(picRight[Upper], "XFormRight", "Input file contents")) {
    SetColors(picRight[Lower], ListingBackground);
    txtMembers->setReadOnly(true);

    using Text = const std::string&;
    // The handlers capture this. mSubscriptions is the last member and so is destroyed first,
    // before the engine that raises the events.
    mSubscriptions.On(moRoot.Response, [this](Text message) { AppendMsgList(message); });
    mSubscriptions.On(moRoot.Progress, [this](Text text) { picCommand->ShowProgress(text); });
    mSubscriptions.On(moRoot.Shutdown, [this] { close(); });
    mSubscriptions.On(moRoot.DataFolderSet, [this](Text folder) { ShowDataFolder(folder); });
    mSubscriptions.On(moRoot.InputSelected, [this](Text fileSpec) { ShowInput(fileSpec); });
    // The event carries a bare name. OutputFileSpec would not do for the path, since a command run
    // during the split may have changed the residue, modulus or folder.
    mSubscriptions.On(moRoot.OutputWritten, [this](Text) { ShowOutput(moRoot.WrittenFileSpec()); });
    mSubscriptions.On(moRoot.ResidueSet,
                      [this](int value) { ShowRow(ResidueRow, "Residue:", Concat(value)); });
    mSubscriptions.On(moRoot.ModulusSet,
                      [this](int value) { ShowRow(ModulusRow, "Modulus: ", Concat(value)); });
}

void frmSplitter::Interpret(const std::string& line) {
    moRoot.Interpret(line);
    // An Exit typed during a split is refused by QueryUnload, which sets the flag. The close tried
    // here by that inner call is refused as well; the one after the outer Split line finds no
    // split running and goes through.
    if (mCloseWanted)
        close();
}

void frmSplitter::Initialize() {
    picCommand->SetCommandLine("Help");
    picCommand->SelectCommandLine();
    // Goes past LineEntered, so the command leaves no entry in the history. Its events fill the
    // folder, residue and modulus rows.
    Interpret("Initialize");
}

void frmSplitter::LineEntered(const std::string& line) {
    picCommand->AppendCommandHistory(line);
    Interpret(line);
}

void frmSplitter::ButtonClicked() {
    picCommand->FocusCommandLine();
}

void frmSplitter::KeyPressed(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape)
        Interpret("Exit");
}

bool frmSplitter::QueryUnload() {
    // The split runs inside moRoot, a member of this window, so the window has to outlast it.
    mCloseWanted = moRoot.IsSplitting();
    return !mCloseWanted;
}

// Called from the constructor's initialiser list, so it must not touch the pane pointers or
// mSubscriptions, which may not exist yet.
FilePane* frmSplitter::AddFilePane(Panel* pane, const QString& name, std::string_view caption) {
    SetColors(pane, FileBackground);
    auto* content = new FilePane(pane, IndexedName(name, Upper), caption, mHost);
    FillPane(pane, content);
    return content;
}

void frmSplitter::ShowRow(int row, std::string_view caption, std::string value) {
    picProperties->SetCaption(row, caption);
    picProperties->SetValue(row, std::move(value));
}

// A file that cannot be measured leaves the row with its caption and its former value.
void frmSplitter::ShowFileRow(int row, std::string_view caption, const std::string& fileSpec) {
    picProperties->SetCaption(row, caption);
    picProperties->SetValue(
        row, Concat(FileNameOf(fileSpec), " (file size: ", Grouped(FileSize(fileSpec)), " bytes)"));
}

void frmSplitter::ShowDataFolder(const std::string& folder) {
    ShowRow(DataFolderRow, "Data Folder:", folder);
    picMembership->SetCaption("Data folder file contents");
    txtMembers->SetText(FileNamesIn(folder));
}

void frmSplitter::ShowInput(const std::string& fileSpec) {
    // A file that cannot be measured throws here and leaves both panes as they were. Otherwise the
    // sample's pane is emptied last, as its text may belong to another input.
    ShowFileRow(InputRow, "Input file selected:", fileSpec);
    picXFormRight->ShowFile(fileSpec);
    picXFormLeft->Clear();
}

void frmSplitter::ShowOutput(const std::string& fileSpec) {
    ShowFileRow(OutputRow, "Output file: ", fileSpec);
    picXFormLeft->ShowFile(fileSpec);
}

} // namespace sampler
