/*
 * Connects the engine's events to the controls of the window. The constructor fills the panes and
 * subscribes; from then on messages and progress texts go straight to their controls, while a
 * change of table or conjecture leads to ShowProperties or ShowConjecture, which read the current
 * state back from the engine. Unload ends this by closing the engine and dropping the
 * subscriptions.
 */
#include "warehouse/window/frmDUVRANWH.h"

#include <QComboBox>
#include <QPushButton>

#include "kit/window/CaptionedPane.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/qt/Controls.h"
#include "platform/qt/TextPane.h"
#include "warehouse/window/ConjectureDiagram.h"

namespace warehouse {

using namespace platform;

namespace {

constexpr kit::FrameOptions Options{
    .Title = ProgramTitle,
    .FormName = "frmDUVRANWH",
    .Caption = "DUVRAN Warehouse  v. 2.6.1",
    .MetricsSection = "MetricsfrmDUVRANWH",
    .MemberCaption = "Conjecture Phrase",
    .OnButtonFocus = kit::ButtonFocus::ReturnsToLine,
    .Properties = {.Caption = " Warehouse Properties", .HalfWideCaption = true, .RowLeft = 60},
    .Bar = {.Height = 795, .ResponseEditable = true},
    .Dialogs = {.FolderTitle = "Locate Data Folder",
                .StartFolder = kit::FolderStart::Remembered,
                .NarrowFolderLocator = true,
                .FolderFilesEnabled = true},
};

// These two throw when the file is not there.
std::string SizeNote(const std::string& path) {
    return Concat("  (File size: ", FileSize(path), ")");
}

std::string SavedStatus(std::string_view stage, int count, const iFnWhse& whse, std::string_view fileName) {
    return Concat(stage, count, " records ", SizeNote(JoinPath(whse.DataPath(), fileName)));
}

// One line of the properties pane. Value is a plain function pointer, so only lambdas without
// captures fit, and the engine's state reaches them as the argument. A Value that asks for a
// file's size can throw.
struct StatusRow {
    std::string_view Caption;
    std::string (*Value)(iFnWhse& whse);
};

constexpr StatusRow StatusRows[] = {
    {"Data Folder: ", [](iFnWhse& whse) { return whse.DataPath(); }},
    {"Whse Status: ",
     [](iFnWhse& whse) {
         // LoadedFile is the full name kept at loading, so the size remains that of the table's
         // own file after the data folder is changed.
         return whse.Loaded() ? Concat("Loaded ", whse.Count(), SizeNote(whse.LoadedFile())) : "Pending";
     }},
    {"Conjecture Status: ",
     [](iFnWhse& whse) { return std::string(whse.ConjecturesValid() ? "Valid" : "Unfounded"); }},
    {"Mart Status: ",
     [](iFnWhse& whse) {
         return whse.Mart().Pulled() ? SavedStatus("Pulled/Sorted ", whse.Mart().Count(), whse, MartFileName)
                                     : "Pending";
     }},
    {"Pairs Status: ",
     [](iFnWhse& whse) {
         return whse.Pairs().Exported() ? SavedStatus("Exported ", whse.Pairs().Count(), whse, PairsFileName)
                                        : "Pending ";
     }},
    {"Links Status: ",
     [](iFnWhse& whse) {
         // Links and pairs can share one flag, because Exported turns true only after an export
         // has written both files.
         return whse.Pairs().Exported() ? SavedStatus("Exported ", whse.LinkCount(), whse, LinksFileName)
                                        : "Pending ";
     }},
};

} // namespace

frmDUVRANWH::frmDUVRANWH(Host& host)
    : PagedFrame(host, Options, SplitterOptions, "Columns"),
      moFunc(host, mDialogs),
      picConjecture(new ConjectureDiagram(picRight[Upper])) {
    FillPane(picRight[Upper], picConjecture);

    auto* picColumns =
        new kit::CaptionedPane(picLeft[Upper], "picColumns", {"lblColumns", " Warehouse Column Names"});
    SetColors(picColumns, Rgb(255, 224, 192));
    txtColumns = picColumns->AddText("txtColumns");
    SetPlotPage(picColumns);

    // The button follows the text at each edit, so it is enabled only while there is a line to
    // carry out.
    connect(picCommand->cboCommands, &QComboBox::editTextChanged, this,
            [this](const QString& line) { picCommand->cmdDoCommand->setEnabled(!line.isEmpty()); });

    mSubscriptions.On(moFunc.CommandResponse, [this](const std::string& message) { AppendMsgList(message); });
    mSubscriptions.On(moFunc.Progress, [this](const std::string& text) { picCommand->ShowProgress(text); });
    mSubscriptions.On(moFunc.ConjectureChanged, [this] { ShowConjecture(); });
    // Neither event carries an argument, so both have the same type and one handler serves the
    // two.
    for (Event<>* event : {&moFunc.WhseLoaded, &moFunc.WhseCleared})
        mSubscriptions.On(*event, [this] { ShowProperties(); });
}

void frmDUVRANWH::ShowProperties() {
    iFnWhse& whse = moFunc.Whse();
    for (int row = 0; row < std::ssize(StatusRows); ++row) {
        picProperties->SetCaption(row, StatusRows[row].Caption);
        // Each value has a CarryOn of its own: when a file is gone and SizeNote throws, only that
        // row goes without its new value and the others are still filled in.
        CarryOn([&] { picProperties->SetValue(row, StatusRows[row].Value(whse)); });
    }
    // Without a table the headers are empty and EnumeratedColumnNames throws before SetText is
    // reached, so the text shown before stays.
    CarryOn(
        [&] { txtColumns->SetText(moFunc.Transforms().EnumeratedColumnNames(whse.WhseColumnHeaders())); });
}

void frmDUVRANWH::Unload() {
    // Tells a command that is still running to end at its next step. Whatever it raises until then
    // no longer reaches the controls once the subscriptions are cleared.
    moFunc.Close();
    mSubscriptions.Clear();
}

void frmDUVRANWH::ShowConjecture() {
    CarryOn([this] {
        const iFnWhse& whse = moFunc.Whse();
        picConjecture->ShowColumns(whse.WhseColumnHeaders(), whse.ConjectureColumnA(),
                                   whse.ConjectureColumnB());
        txtMembers->SetText(picConjecture->Phrase());
    });
    // Stands outside the CarryOn, so that the conjecture status is renewed even when the diagram
    // or the phrase could not be.
    ShowProperties();
}

} // namespace warehouse
