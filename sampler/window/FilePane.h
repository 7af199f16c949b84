#pragma once

#include <string>
#include <string_view>

#include "kit/window/CaptionedPane.h"
#include "platform/base/Host.h"

namespace sampler {

// One of the two upper panes: a caption over a file's text, hidden until it is first given a file. Of a
// large file it reads only the beginning, and it folds a line too long to scroll along. Nothing reads back
// what is typed into it.
class FilePane : public kit::CaptionedPane {
public:
    // Its controls are "pic", "lbl" and "txt" followed by `name`.
    FilePane(QWidget* parent, const QString& name, std::string_view caption, const platform::Host& host);

    // Throws platform::Error when the file cannot be read.
    void ShowFile(const std::string& fileSpec);
    void Clear();

private:
    const platform::Host& mHost;
    platform::TextPane* const txtContents;
};

} // namespace sampler
