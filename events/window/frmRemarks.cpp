#include "events/window/frmRemarks.h"

#include <array>

#include <QKeyEvent>

#include "events/engine/Layouts.h"
#include "events/window/modForm.h"
#include "kit/base/clsFile.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Twips.h"

namespace events {

using namespace platform;

namespace {

constexpr Color SavedColor = Rgb(255, 255, 255);
constexpr Color EditedColor = Rgb(255, 255, 0);

enum ErrorCode { NoRemarkType = 513, NoStringElements = 514, NoFileSpec = 515, NotSaved = 1000 };

Error OwnError(ErrorCode code, const std::string& description) {
    constexpr std::uint32_t ObjectErrors = 0x80040000;
    return {static_cast<int>(ObjectErrors + code), description};
}

kit::clsFile ExactFile(const Host& host) {
    return {host, kit::FileProfile::Strict, LetterCase::Counts};
}

} // namespace

std::string_view GetRemarkTypeName(RemarkType type) {
    constexpr std::array Names{"Three-Space", "Atom", "Link"};
    const auto number = static_cast<size_t>(type);
    return number < Names.size() ? Names[number] : "";
}

frmRemarks::frmRemarks(QWidget* owner, const Host& host)
    : Panel(owner), mHost(host), txtRemarks(Make<TextPane>(this, "txtRemarks")) {
    setObjectName("frmRemarks");
    setWindowFlag(Qt::Window);
    setWindowTitle("Remarks");
    move(ToPixels(60), ToPixels(345));
    resize(ToPixels(4680, 3195));
    modForm::RestoreFormMetrics(this, kit::WindowState::Normal);

    Empty();
    txtRemarks->installEventFilter(this);
    txtRemarks->setFocus();
    mSubscriptions.On(txtRemarks->Edited, [this] { SetDirty(true); });
    mSubscriptions.On(Resized, [this] { txtRemarks->setGeometry(contentsRect()); });
}

void frmRemarks::SetFileSpec(std::string_view folder, std::string_view fileName) {
    const std::string prefix = "Error in frmRemarks.FileSpec: ";
    if (mRemarkType <= RemarkType::ThreeSpace)
        throw OwnError(NoRemarkType, prefix + "Remark Type must be set before FileSpec");

    const RemarkFile file{fileName.empty() ? "" : JoinPath(folder, fileName), std::string(fileName)};
    if (mDirty)
        CarryOn([this] { Save(); });
    // Text that cannot be saved gives way only to another remark.
    if (mDirty && file == mFile)
        return;
    try {
        Load(file);
    } catch (const std::exception& cause) {
        // The former remark must not pass for the one that was asked for.
        if (!mDirty)
            Empty();
        throw Error::From(cause, prefix + "Error in Load method: ");
    }
}

// Only an Enter pressed here too: the release of the one that opened the editor from the command line
// saves nothing.
bool frmRemarks::eventFilter(QObject* /*watched*/, QEvent* event) {
    const auto isEnter = [event] {
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    };
    if (event->type() == QEvent::KeyPress && isEnter()) {
        mEnterPressed = true;
    } else if (event->type() == QEvent::KeyRelease && isEnter()) {
        if (std::exchange(mEnterPressed, false) && mLoaded)
            CarryOn([this] { Save(); });
    } else if (event->type() == QEvent::FocusOut) {
        mEnterPressed = false;
    }
    return false;
}

void frmRemarks::closeEvent(QCloseEvent* event) {
    CarryOn([this] { Save(); });
    event->setAccepted(!mDirty);
    if (!mDirty)
        CarryOn([this] { modForm::SaveFormMetrics(this); });
}

void frmRemarks::Load(const RemarkFile& file) {
    if (!mStringElements)
        throw OwnError(NoStringElements, "StringElements object must be set before loading");
    if (file.Spec.empty())
        throw OwnError(NoFileSpec, "FileSpec must be set before loading");

    // A file that is there but cannot be opened fails the load, so that no starting text ever replaces it.
    const bool exists = IsValidName(file.Name) && PathExists(file.Spec, LetterCase::Counts);
    txtRemarks->SetText(exists ? ExactFile(mHost).ReadAll(file.Spec) : StartingText());
    txtRemarks->setReadOnly(false);
    mFile = file;
    mLoaded = true;
    SetDirty(false);
}

std::string frmRemarks::StartingText() const {
    Elements entries = *mStringElements;
    if (mRemarkType == RemarkType::Atom) {
        const std::string name = entries.at(NameField);
        std::fill_n(entries.begin(), FirstLinkField, "");
        return Concat("Atom: \t", name, CrLf, "Links: \t", Join(entries, " "));
    }
    if (mRemarkType == RemarkType::Link) {
        const std::string link = std::exchange(entries.at(0), "");
        for (size_t i = 1; i < entries.size(); ++i) {
            if (!mAtoms)
                throw Error::NoObject();
            entries[i] = mAtoms->GetAtomName(ToWhole<std::int32_t>(entries[i]));
        }
        return Concat("Link: \t", link, CrLf, "Atoms: \t", Join(entries, " "));
    }
    return txtRemarks->Text();
}

void frmRemarks::Save() {
    try {
        if (!IsValidName(mFile.Name))
            throw Error::BadChannel();
        ExactFile(mHost).Save(txtRemarks->Text(), mFile.Spec);
    } catch (const std::exception& cause) {
        throw OwnError(NotSaved, Error::From(cause, "Error in Save method: ").Description());
    }
    SetDirty(false);
}

void frmRemarks::Empty() {
    mFile = {};
    mLoaded = false;
    txtRemarks->SetText({});
    txtRemarks->setReadOnly(true);
    const QColor face = palette().color(QPalette::Button);
    SetColors(txtRemarks, Rgb(face.red(), face.green(), face.blue()));
}

void frmRemarks::SetDirty(bool dirty) {
    mDirty = dirty;
    SetColors(txtRemarks, dirty ? EditedColor : SavedColor);
}

} // namespace events
