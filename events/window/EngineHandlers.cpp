/*
 * Subscribes the main window to the engine's events and turns them into captions, property rows,
 * list rows, drawings and remarks. Load events refresh the parts that depend on what was loaded,
 * while request events draw, recolour, open the remarks editor or close the window. The two lists
 * are filled from snapshots of the space's lines, and rows are formatted later, on demand. Drawing
 * an atom or a compound also points an open remarks editor at the matching remark file.
 */
#include "events/engine/Layouts.h"
#include "events/engine/clsStrElements.h"
#include "events/window/ListRows.h"
#include "events/window/frmEventZolvance.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/qt/Controls.h"

// How the main window answers the engine.
namespace events {

using namespace platform;

// A handler's failure is the window's own, and does not end the engine's command.
template <typename Source, typename Handler>
void frmEventZolvance::Handle(Source& event, Handler handler) {
    // The handler is captured by value because Handle has long returned when the event fires; a
    // reference to it would dangle by then.
    mSubscriptions.On(event,
                      [handler](const auto&... arguments) { CarryOn([&] { handler(arguments...); }); });
}

void frmEventZolvance::ListenToLoads() {
    Handle(moFunc.LinksLoaded, [this](const clsLinks&) {
        mProperties.ShowPropDataFolder();
        mProperties.ShowPropLinks();
    });
    Handle(moFunc.MembersCleared, [this] { mProperties.ShowPropMembers(); });
    Handle(moFunc.MembersLoaded, [this](const clsMembers&) {
        // The picture and its hot spots refer to atoms and compounds by index, and those indexes
        // need not fit the topic now being loaded.
        mViews.Clear();
        mProperties.ShowPropTopicFolder();
        mProperties.ShowPropMembers();
    });
    Handle(moFunc.AtomsLoaded, [this](const clsAtoms& atoms) { ShowAtoms(atoms); });
    Handle(moFunc.CompoundsLoaded, [this](const clsCompounds&) { FillLinkList(); });
    Handle(moFunc.ExtractionEnded, [this] {
        // Atoms that were not saved have not been announced, but the old rows no longer stand for them.
        if (mListedAtoms != mSpace.Atoms().TakeSnapshot())
            ShowAtoms(mSpace.Atoms());
        // Refilled even when the atoms are unchanged, since the rows come from the compounds as
        // well.
        FillLinkList();
        mProperties.ShowPropCompounds();
    });
    Handle(moFunc.SpaceChanged, [this](const clsAtoms& atoms) {
        DrawAtomSpace(atoms);
        mProperties.ShowProperties();
    });
    Handle(moFunc.SpaceCleared, [this] {
        mViews.Clear();
        mProperties.ClearProperties();
    });
}

void frmEventZolvance::ListenToRequests() {
    Handle(moFunc.Response, [this](const std::string& message) { AppendMsgList(message); });
    Handle(moFunc.Progress, [this](const std::string& message) { picCommand->ShowProgress(message); });
    Handle(moFunc.Error, [this](const std::string& message) {
        // A missing file is an everyday matter, and the response line tells of it.
        if (!Contains(message, "file"))
            mHost.ShowBox({Concat("Functionality error: ", CrLf, CrLf, message), Icon::Warning});
    });
    Handle(moFunc.ShowRequestTopicSpace, [this] { DrawAtomSpace(mSpace.Atoms()); });
    Handle(moFunc.ShowRequestConjugate, [this](const std::string& atomLine) { DrawAtom(atomLine); });
    Handle(moFunc.ShowRequestLink, [this](const clsCompound& compound) { DrawCompound(compound); });
    Handle(moFunc.ShowRequestRemarks, [this] { ShowRemarksEditor(); });
    Handle(moFunc.ChangeRequestComponentColor,
           [this](const std::string& component, const std::string& color) { ChangeColor(component, color); });
    Handle(moFunc.Shutdown, [this] { close(); });
}

// Shows the atoms in the panel, the picture and the list. The snapshot is kept in mListedAtoms so
// that the end of an extraction can tell whether the list still matches the space. The row maker
// holds its own copy, so rows that scroll into view later read the lines for which Count was
// taken.
void frmEventZolvance::ShowAtoms(const clsAtoms& atoms) {
    mProperties.ShowPropAtoms();
    picMode->SetCaption("Atom    Link1   Link2...");
    DrawAtomSpace(atoms);
    mListedAtoms = atoms.TakeSnapshot();
    lstAtoms->Fill(atoms.Count(),
                   [lines = mListedAtoms](int row) { return FormatAtomListRow(lines->at(row), Tab); });
}

void frmEventZolvance::FillLinkList() {
    const clsAtoms& atoms = mSpace.Atoms();
    picLinks->SetCaption("Link    Atom1   Atom2...");
    // Compound lines name atoms by index, so both snapshots are taken together; a row made later
    // then resolves its indexes against the atoms of the same moment.
    lstLinks->Fill(atoms.Compounds().Count(),
                   [lines = atoms.Compounds().TakeSnapshot(), atomLines = atoms.TakeSnapshot()](int row) {
                       return FormatLinkListRow(lines->at(row), *atomLines, Tab);
                   });
}

// Each stage of a subsumption is there to be seen, and the user is heard between drawing a big one and
// painting it. Any other drawing waits until messages run, so that one which the same command replaces, as
// at start-up, is never painted.
void frmEventZolvance::DrawAtomSpace(const clsAtoms& atoms) {
    picView->SetCaption("Topic Space");
    if (!mSpace.Subsuming()) {
        mViews.DrawAtomSpace(atoms);
        return;
    }
    // Qt does not paint a widget whose updates are disabled, so the messages run here can bring
    // user input but no painting of the new picture until updates are enabled again.
    picZolvance->setUpdatesEnabled(false);
    mViews.DrawAtomSpace(atoms);
    mHost.RunMessages();
    picZolvance->setUpdatesEnabled(true);
    picZolvance->Refresh();
}

void frmEventZolvance::DrawAtom(const std::string& atomElements) {
    picView->SetCaption("Atom");
    mViews.DrawAtom(atomElements);
    // The atom arrives as one TAB-separated line, and its name is the key of its remark; a
    // compound uses its first field instead.
    ShowRemark(RemarkType::Atom, clsStrElements(atomElements, Tab).DataArray(), NameField);
}

void frmEventZolvance::DrawCompound(const clsCompound& compound) {
    picView->SetCaption("Event Compound");
    mViews.DrawCompound(compound);
    ShowRemark(RemarkType::Link, compound.DataArray(), 0);
}

void frmEventZolvance::ShowRemarksEditor() {
    // An open editor is reused, and a closed one is replaced by a new window.
    if (!IsEditorOpen())
        mRemarks = std::make_unique<frmRemarks>(this, mHost);
    // Clears just the minimized flag, so a maximized editor stays maximized when it comes back.
    mRemarks->setWindowState(mRemarks->windowState() & ~Qt::WindowMinimized);
    mRemarks->show();
    mRemarks->raise();
    mRemarks->activateWindow();
}

void frmEventZolvance::ShowRemark(RemarkType type, Elements elements, size_t keyField) {
    if (!IsEditorOpen() || keyField >= elements.size())
        return;
    // Built before the elements are moved into the editor below. A compound whose first field is
    // "blue" gets the type's name followed by ".blue.txt".
    const std::string fileName = Concat(GetRemarkTypeName(type), '.', elements[keyField], ".txt");
    mRemarks->SetRemarkType(type);
    mRemarks->SetAtoms(mSpace.Atoms());
    mRemarks->SetStringElements(std::move(elements));
    try {
        mRemarks->SetFileSpec(JoinPath(mSpace.DataPath(), RemarksFolder), fileName);
    } catch (const std::exception& cause) {
        throw Error::From(cause, type == RemarkType::Atom ? "Error in DrawAtom: "
                                                          : "Error in frmEventZolvance.DrawCompound: ");
    }
}

void frmEventZolvance::ChangeColor(const std::string& componentName, const std::string& colorName) {
    const ColorSlot slot = SlotOfComponent(componentName);
    // An unknown component changes nothing, whereas an unknown colour name goes on and sets black.
    if (!slot)
        return;
    ComponentColor.*slot = ColorValueFromName(colorName);
    if (slot == &Colors::Field)
        picZolvance->Clear();
    ApplyColors();
}

// Hands the list and field colours to their widgets. Atom, Link, Arc and Labels have no widget of
// their own and are not applied here.
void frmEventZolvance::ApplyColors() {
    SetColors(lstAtoms, ComponentColor.ListBackground, ComponentColor.ListText);
    SetColors(lstLinks, ComponentColor.ListBackground, ComponentColor.ListText);
    SetColors(picZolvance, ComponentColor.Field);
}

} // namespace events
