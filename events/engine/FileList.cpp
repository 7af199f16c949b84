#include "events/engine/FileList.h"

#include "kit/base/clsFile.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"

namespace events {

using namespace platform;

namespace {

constexpr size_t ShortestDataPath = 2;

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
        SetAsString(TrimEnding(file.ReadAll(), CrLf));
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
