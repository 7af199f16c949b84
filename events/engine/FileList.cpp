#include "events/engine/FileList.h"

#include "kit/base/clsFile.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"

namespace events {

using namespace platform;

namespace {

constexpr size_t ShortestDataPath = 2;

// The file's lines, read a piece at a time rather than held whole beside them: the same as the whole text
// split at each CR LF once the CR LF at its end are gone.
Elements ReadLines(kit::clsFile& file) {
    Elements lines(1);
    file.ReadAll([&](std::string_view piece) {
        if (lines.back().ends_with('\r') && piece.starts_with('\n')) { // a CR LF across two pieces
            lines.back().pop_back();
            lines.emplace_back();
            piece.remove_prefix(1);
        }
        for (size_t end = piece.find(CrLf); end != std::string_view::npos; end = piece.find(CrLf)) {
            lines.back() += piece.substr(0, end);
            lines.emplace_back();
            piece.remove_prefix(end + CrLf.size());
        }
        lines.back() += piece;
    });
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

} // namespace

FileList::FileList(Host& host, const Reports& reports, const Texts& texts)
    : ElementList(CrLf), mHost(host), mReports(reports), mTexts(texts) {}

bool FileList::Load(std::string_view fileSpec) {
    try {
        kit::clsFile file(mHost, kit::FileProfile::Strict);
        const bool exists = file.FileExists(fileSpec);
        mTriedSpec = file.FileSpec();
        if (!exists) {
            mReports.Error(Concat(mTexts.Unavailable, mTexts.UnavailableNamesPath ? mTriedSpec : ""));
            return false;
        }
        mFileSpec = file.FileSpec();
        mFileName = file.Name();
        Clear();
        SetDelimiter(CrLf);
        Found();
        Elements lines = ReadLines(file);
        try {
            Assign(std::move(lines));
        } catch (const std::exception& cause) {
            Failed(Member::WriteText, cause); // as SetAsString reports it
        }
        AnnounceLoad();
        return true;
    } catch (const std::exception& cause) {
        mReports.Error(Error::From(cause, mTexts.LoadFailed).Description());
        return false;
    }
}

bool FileList::LoadFromDataPath(std::string_view fileName) {
    const std::string fileSpec = JoinPath(mDataPath, fileName.empty() ? mFileName : fileName);
    if (mDataPath.size() >= ShortestDataPath)
        return Load(fileSpec);
    mTriedSpec = fileSpec;
    mReports.Error("Load aborted: Data path is not set");
    return false;
}

void FileList::Failed(Member member, const std::exception& cause) const {
    mReports.Error(FailureText(mTexts.ClassName, member, cause));
}

bool FileList::WriteFile() const {
    kit::clsFile file(mHost, kit::FileProfile::Strict);
    file.SetFileSpec(mFileSpec);
    // Not AsString, whose failure gives an empty text that would then replace the file.
    return file.Save(Join(*TakeSnapshot(), Delimiter()));
}

} // namespace events
