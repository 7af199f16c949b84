/*
 * Builds three tab pages: the project overview, the options and the results. Each constructor
 * first makes its named controls as members and then arranges them in nested rows and columns. The
 * stopword and goword sides have the same set of controls in a SideList, so the same helpers lay
 * out both. No signal is connected here; the constructors only create, place and preset the
 * controls.
 */
#include "concepttree/window/Tabs.h"

#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>

#include "concepttree/window/Forms.h"
#include "platform/qt/Controls.h"

namespace concepttree {

using namespace platform;

namespace {

// Button widths are in pixels, and this one also serves as the space between the list type
// options.
constexpr int MoveButtonWidth = 40;
constexpr int ClearButtonWidth = 56;
// Counted in characters, not bytes.
constexpr int LongestDelimiter = 5;

// Only the list has a stretch, so it takes the height that the two captions leave.
QBoxLayout* FileList(QWidget* page, const QString& name, std::string_view caption) {
    return Column(
        {MakeCaption(page, caption), {Make<QListWidget>(page, name), 1}, MakeCaption(page, "Total Files:")});
}

// The values fill SideList by position. The buttons are all of one type, so the compiler would not
// notice two of them in the wrong order.
SideList MakeStopList(QWidget* page) {
    return {new WordListBox(page, "lstSWords", "lblSWTotal"),
            MakeTipButton(page, "cmdRemSW", ">", "Move Selected Word to Available Words"),
            MakeTipButton(page, "cmdAddAllSW", "<<", "Move All Available Words to Stopwords List"),
            MakeTipButton(page, "cmdAddSW", "<", "Move Selected Word to Stopwords"),
            MakeTipButton(page, "cmdClearSW", "Clear", "Clear Stopwords Lists"),
            MakeTipButton(page, "cmdImportSW", "Import", "Import Stopwords List"),
            MakeTipButton(page, "cmdExportSW", "Export", "Export Stopwords List")};
}

// The same order of values as in MakeStopList. The arrows point the other way because this list
// stands to the right of the available words.
SideList MakeGoList(QWidget* page) {
    return {new WordListBox(page, "lstGWords", "lblGWTotal"),
            MakeTipButton(page, "cmdRemGWord", "<", "Move Selected Word to Available Words"),
            MakeTipButton(page, "cmdAddAllGW", ">>", "Move All Available Words to Gowords List"),
            MakeTipButton(page, "cmdAddGWord", ">", "Move Selected Word to Gowords"),
            MakeTipButton(page, "cmdClearGW", "Clear", "Clear Gowords Lists"),
            MakeTipButton(page, "cmdImportGW", "Import", "Import Gowords List"),
            MakeTipButton(page, "cmdExportGW", "Export", "Export Gowords List")};
}

// The first option is selected.
QButtonGroup* MakeOptions(QWidget* page, const QString& name, const QStringList& captions) {
    // The button group, not the common parent, decides which options exclude each other, so
    // several sets can be made on one page. The page owns the group and deletes it.
    auto* options = new QButtonGroup(page);
    // An option's id is the position of its caption, so changing the order of the captions changes
    // what each id selects.
    for (int id = 0; id < captions.size(); ++id) {
        auto* option = Make<QRadioButton>(page, IndexedName(name, id));
        option->setText(captions[id]);
        options->addButton(option, id);
    }
    // Needs at least one caption, since there is no button 0 otherwise.
    options->button(0)->setChecked(true);
    return options;
}

// The total is a label that the list box brings along; the new caption gets the same parent as the
// list.
QBoxLayout* ListColumn(std::string_view caption, WordListBox* list, QLayout* buttons) {
    return Column({MakeCaption(list->parentWidget(), caption), {list, 1}, list->lblTotal, buttons});
}

QBoxLayout* ButtonColumn(int width, std::initializer_list<QPushButton*> buttons) {
    // The spring above and the equal stretch below the buttons keep them in the middle of the
    // column's height.
    QBoxLayout* column = Column({Spring});
    for (QPushButton* button : buttons) {
        button->setFixedWidth(width);
        column->addWidget(button);
    }
    column->addStretch(1);
    return column;
}

// Both sides take their buttons in the same order from top to bottom, so the two columns line up
// across the available words.
QBoxLayout* MoveButtons(const SideList& side) {
    return ButtonColumn(MoveButtonWidth, {side.MoveBack, side.MoveAll, side.MoveOne});
}

} // namespace

// The fields start blank, for the program to fill. Names that end in (2) tell the two counts here
// from those of ResultsTab, which end in (1).
OverviewTab::OverviewTab()
    : lblProjName(MakeField(this, "lblProjName")),
      lblAuthor(MakeField(this, "lblAuthor")),
      lblCreated(MakeField(this, "lblCreated")),
      lblModified(MakeField(this, "lblModified")),
      txtProjDesc(MakeDescriptionBox(this)),
      lblArchiveDir(MakeField(this, "lblArchiveDir")),
      lblNoConcepts(MakeField(this, "lblNoConcepts(2)")),
      lblNoNbr(MakeField(this, "lblNoNbr(2)")),
      lblTextSize(MakeField(this, "lblTextSize")),
      lblHALVETSize(MakeField(this, "lblHALVETSize")) {
    // The field does not widen for its text, so wrapping is what gives a long folder path more
    // room.
    lblArchiveDir->setWordWrap(true);
    // The spring below the description's caption holds it at the top, beside the first line of the
    // box.
    QBoxLayout* details = Column({
        Row({{lblProjName, 1}, {lblCreated, 1}}),
        Row({{lblAuthor, 1}, {lblModified, 1}}),
        Row({Column({MakeCaption(this, "Project Description:"), Spring}), {txtProjDesc, 1}}),
    });
    QBoxLayout* texts = Column({
        lblArchiveDir,
        Row({FileList(this, "lstProcessed", "Text Files Processed:"),
             FileList(this, "lstNotProcessed", "Text Files Not Processed:")}),
    });
    QBoxLayout* results =
        Row({{Column({lblNoConcepts, lblNoNbr}), 1}, {Column({lblTextSize, lblHALVETSize}), 1}});
    // The project and text groups share the height two to three, while the results, without a
    // stretch, get what they need. Setting the layout also makes the tab the owner of the group
    // boxes, which have no parent until then.
    setLayout(Column({{Group("Project Details", details), 2},
                      {Group("Text Details", texts), 3},
                      Group("Results Overview", results)}));
}

// Each set of options starts at its first caption, so a new page uses no list, no delimiter and no
// stemming.
OptionsTab::OptionsTab()
    : Stop(MakeStopList(this)),
      lstAvailWords(new WordListBox(this, "lstAvailWords", "lblAWTotal")),
      cmdExportAvail(MakeTipButton(this, "cmdExportAvail", "Export", "Export Available Words")),
      Go(MakeGoList(this)),
      optListType(MakeOptions(this, "optListType", {"None", "Stopwords", "Gowords"})),
      optDelimeter(MakeOptions(this, "optDelimeter", {"None", "CrLf (New Line)", "Other:"})),
      txtOther(Make<QLineEdit>(this, "txtOther")),
      optStemType(MakeOptions(this, "optStemType", {"None", "Porter Stemming"})),
      chkSavePhrases(Make<QCheckBox>(this, "chkSavePhrases")) {
    txtOther->setMaxLength(LongestDelimiter);
    // Wide enough for one wide letter more than can be typed, which leaves room for the frame:
    // with a W of 11 pixels, 6 times 11 is 66.
    txtOther->setFixedWidth(fontMetrics().horizontalAdvance('W') * (LongestDelimiter + 1));
    chkSavePhrases->setText("Save phrases");
    chkSavePhrases->setChecked(true);

    // The available words stand between the two lists, and each column of move buttons stands
    // between the lists it serves. The three lists have the same stretch and so share the width
    // evenly.
    QBoxLayout* lists = Row({
        ButtonColumn(ClearButtonWidth, {Stop.Clear}),
        {ListColumn("Stopwords List:", Stop.List, Row({Stop.Import, Stop.Export})), 1},
        MoveButtons(Stop),
        {ListColumn("Available Words:", lstAvailWords, Row({Spring, cmdExportAvail, Spring})), 1},
        MoveButtons(Go),
        {ListColumn("Gowords List:", Go.List, Row({Go.Import, Go.Export})), 1},
        ButtonColumn(ClearButtonWidth, {Go.Clear}),
    });
    QBoxLayout* listTypes =
        Row({optListType->button(0), optListType->button(1), optListType->button(2), Spring});
    listTypes->setSpacing(MoveButtonWidth);
    // The options are fetched by id, so NoDelimiter, NewLine and Other must be 0, 1 and 2, in the
    // order of their captions. For a number without a button the group gives null, and Line would
    // quietly put an empty stretch in its place.
    QBoxLayout* delimiters = Column({optDelimeter->button(NoDelimiter), optDelimeter->button(NewLine),
                                     Row({optDelimeter->button(Other), txtOther, Spring})});
    // NoStemming and Porter are ids in the same way and must be 0 and 1.
    QBoxLayout* stemming = Column({optStemType->button(NoStemming), optStemType->button(Porter), Spring});
    // Only the row of lists has a stretch, so it takes the height that the titles and groups
    // leave.
    setLayout(Column({
        MakeTitle(this, "Stopword/Goword Lists"),
        {lists, 1},
        Group("Type To Use", listTypes),
        MakeTitle(this, "Processing Options"),
        Row({{Group("Phrase Delimeter", delimiters), 1},
             {Group("Word Stemming", stemming), 1},
             {Group("Extra Output:", Column({chkSavePhrases, Spring})), 1}}),
    }));
}

// Expanding, collapsing and exporting act on the whole tree, so their buttons stand below it, with
// the spring setting the export apart at the right.
ResultsTab::ResultsTab()
    : tvwResults(Make<ConceptTree>(this, "tvwResults")),
      cmdExpand(MakeTipButton(this, "cmdExpand", "Expand All", "Expand All Trees")),
      cmdCollapse(MakeTipButton(this, "cmdCollapse", "Collapse All", "Collapse All Trees")),
      cmdExportDUVRAN(MakeTipButton(this, "cmdExportDUVRAN", "Export To DUVRAN",
                                    "Export HALVET Trees To DUVRAN Formatted File")),
      lblResTextSize(MakeField(this, "lblResTextSize")),
      lblResHALVETSize(MakeField(this, "lblResHALVETSize")),
      lblResComp(MakeField(this, "lblResComp")),
      lblNoConcepts(MakeField(this, "lblNoConcepts(1)")),
      lblNoNbr(MakeField(this, "lblNoNbr(1)")) {
    QBoxLayout* tree = Column({MakeCaption(this, "Concept/Neighborhood Tree:"),
                               {tvwResults, 1},
                               Row({cmdExpand, cmdCollapse, Spring, cmdExportDUVRAN})});
    // The spring at the end keeps both groups at the top instead of spreading them over the height
    // of the tree.
    QBoxLayout* figures = Column({
        Group("Counts", Column({lblNoConcepts, lblNoNbr})),
        Group("Sizes", Column({lblResTextSize, lblResHALVETSize, lblResComp})),
        Spring,
    });
    // The tree and the figures share the width five to three: of 800 pixels, about 500 go to the
    // tree.
    setLayout(Row({{tree, 5}, {figures, 3}}));
}

} // namespace concepttree
