/*
 * Runs the toolkit's file dialog as the request describes it and turns the chosen path into bytes
 * with the platform's own separators.
 */
#include "concepttree/window/CommonDialog.h"

#include <QFileDialog>

#include "platform/qt/Encoding.h"

namespace concepttree {

using namespace platform;

std::optional<std::string> ShowFileDialog(QWidget* owner, const FileRequest& request) {
    const bool opens = request.Use == FileUse::Open;
    QFileDialog dialog(owner, ToQString(request.Title), ToQString(request.Start));
    dialog.setObjectName(request.Control);
    dialog.setAcceptMode(opens ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(opens ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // For Save the dialog accepts an existing file without a question, so a caller that wants the
    // user asked must use SaveAfterAsking.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, request.Use != FileUse::SaveAfterAsking);

    // The toolkit takes the pattern from the last brackets and shows what stands before them.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    QStringList filters;
    // A description may have brackets of its own: TextFiles becomes "Text Files (*.txt) (*.txt)",
    // of which only the last pair is hidden.
    for (const FileFilter& filter : request.Filters)
        filters.append(QString("%1 (%2)").arg(filter.Description, filter.Pattern));
    dialog.setNameFilters(filters);

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ToBytes(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
}

} // namespace concepttree
