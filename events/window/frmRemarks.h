#pragma once

#include <optional>
#include <string>

#include "events/engine/clsAtoms.h"
#include "platform/qt/Panel.h"
#include "platform/qt/TextPane.h"

namespace events {

enum class RemarkType { ThreeSpace = 0, Atom = 1, Link = 2 };

// The word that a remark's file name begins with; empty for an unknown type.
std::string_view GetRemarkTypeName(RemarkType type);

// The editor of one atom's or link's free-text remark. It saves on Enter, on closing and before it turns to
// another remark. A failed save shows only as the text staying yellow and the window refusing to close.
// One instance serves until it is closed.
class frmRemarks : public platform::Panel {
public:
    frmRemarks(QWidget* owner, const platform::Host& host);

    // These three tell what the starting text of a new remark is made from.
    void SetRemarkType(RemarkType type) { mRemarkType = type; }
    void SetAtoms(const clsAtoms& atoms) { mAtoms = &atoms; }
    void SetStringElements(Elements elements) { mStringElements = std::move(elements); }
    Elements StringElements() const { return mStringElements.value_or(Elements()); }

    // Shows the remark kept under that name, with case counted; throws when it cannot. The name comes apart
    // from its folder because it holds text from the data: unless it is a valid name, no file is touched.
    void SetFileSpec(std::string_view folder, std::string_view fileName);

    // Of the remark in the box.
    const std::string& FileSpec() const { return mFile.Spec; }

    bool Loaded() const { return mLoaded; }
    bool Dirty() const { return mDirty; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct RemarkFile {
        std::string Spec;
        std::string Name; // as it was given
        bool operator==(const RemarkFile&) const = default;
    };

    void Load(const RemarkFile& file);
    std::string StartingText() const;
    void Save();
    void Empty();
    void SetDirty(bool dirty);

    const platform::Host& mHost;
    platform::TextPane* const txtRemarks;
    RemarkType mRemarkType = RemarkType::ThreeSpace;
    const clsAtoms* mAtoms = nullptr;
    std::optional<Elements> mStringElements;
    RemarkFile mFile; // always the one that the text in the box belongs to
    bool mLoaded = false;
    bool mDirty = false;
    bool mEnterPressed = false; // in the box, and not yet released
    platform::Subscriptions mSubscriptions;
};

} // namespace events
