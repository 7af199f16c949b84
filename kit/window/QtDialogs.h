#pragma once

#include "kit/base/Dialogs.h"
#include "kit/window/Dialog.h"

namespace kit {

// The real dialogs, shown over `owner`.
class QtDialogs : public Dialogs {
public:
    QtDialogs(QWidget* owner, DialogContext context) : mOwner(owner), mContext(std::move(context)) {}

    std::optional<SetupValues> Setup(const SetupValues& current) override;
    std::optional<std::string> LocateFolder(const std::string& title) override;
    std::optional<std::string> LocateFile(const std::string& title, const std::string& initialPath) override;

private:
    QWidget* mOwner;
    DialogContext mContext;
};

} // namespace kit
