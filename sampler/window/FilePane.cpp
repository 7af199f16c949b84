/*
 * Shows the beginning of a text file in a captioned pane. ShowFile cuts what exceeds 1 MiB, adds a
 * notice and passes the text through Folded, which breaks overlong lines into rows. Both cuts ask
 * CharacterStart for their place, so that neither splits a UTF-8 character.
 */
#include "sampler/window/FilePane.h"

#include <algorithm>

#include <QLabel>

#include "kit/base/clsFile.h"
#include "platform/base/Text.h"
#include "platform/qt/Controls.h"
#include "platform/qt/TextPane.h"

namespace sampler {

using namespace platform;

namespace {

constexpr size_t MostBytesShown = 1024 * 1024;
constexpr size_t LongestUnfoldedLine = 64 * 1024;
constexpr size_t FoldedRowBytes = 1024;
constexpr std::string_view CutNotice = "[Cut here: only the first MiB of the file is shown]";

// Half a UTF-8 character at the end would have the whole text shown in another encoding.
size_t CharacterStart(std::string_view bytes, size_t at) {
    // Steps back from a following byte to its lead byte: in C3 A9 a cut at A9 moves to C3. The
    // position must lie inside the bytes. Four following bytes in a row are not UTF-8, and the cut
    // then stays put.
    constexpr size_t MostFollowingBytes = 3;
    for (size_t back = 0; back <= MostFollowingBytes; ++back) {
        if ((bytes[at - back] & 0xC0) != 0x80)
            return at - back;
    }
    return at;
}

// The toolkit lays a line out whole, which takes a second for a file that has no line ends.
std::string Folded(std::string_view text) {
    std::string folded;
    while (!text.empty()) {
        std::string_view line = text.substr(0, std::min(text.find_first_of(CrLf), text.size() - 1) + 1);
        text.remove_prefix(line.size());
        const bool folds = line.size() > LongestUnfoldedLine;
        while (folds && line.size() > FoldedRowBytes) {
            // The cut moves back three bytes at most, so each round removes at least 1021 and the
            // loop ends.
            const size_t rowEnd = CharacterStart(line, FoldedRowBytes);
            Append(folded, line.substr(0, rowEnd), CrLf);
            line.remove_prefix(rowEnd);
        }
        folded += line;
    }
    return folded;
}

} // namespace

FilePane::FilePane(QWidget* parent, const QString& name, std::string_view caption, const Host& host)
    : CaptionedPane(parent, "pic" + name, {.Text = caption}),
      mHost(host),
      txtContents(AddText("txt" + name)) {
    lblCaption->setObjectName("lbl" + name);
    hide();
}

void FilePane::ShowFile(const std::string& fileSpec) {
    show();
    // The one extra byte tells a longer file from one of exactly 1 MiB.
    std::string text = kit::clsFile(mHost, kit::FileProfile::Strict).ReadAll(fileSpec, MostBytesShown + 1);
    if (text.size() > MostBytesShown) {
        text.resize(CharacterStart(text, MostBytesShown));
        Append(text, CrLf, CutNotice);
    }
    txtContents->SetText(Folded(text));
}

void FilePane::Clear() {
    txtContents->SetText({});
}

} // namespace sampler
