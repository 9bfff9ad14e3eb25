#include "documents/ui/PdfFileDialog.h"

#include "session/ui/Notices.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Qt's file model writes dates and sizes in the operating system's locale, whatever the
// program's; the officer reads them in Indonesian.
class IndonesianFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files || role != Qt::DisplayRole || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        static const QLocale indonesian(QLocale::Indonesian, QLocale::Indonesia);
        if (index.column() == sizeColumn && !files->isDir(source))
            return indonesian.formattedDataSize(files->size(source));
        if (index.column() == dateColumn)
            return indonesian.toString(files->lastModified(source), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }

private:
    // The columns of Qt's file model: name, size, type, date modified.
    static constexpr int sizeColumn = 1;
    static constexpr int dateColumn = 3;
};

// The preferences key of the folder the last upload was picked from.
const QString lastUploadFolderKey = QStringLiteral("lastUploadFolder");

// Where the officer picked the last upload, else their documents folder (else their home):
// never the folder the program happened to be started in.
QString startFolder()
{
    const QString last = QSettings().value(lastUploadFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

QFileDialog* makePdfFileDialog(QWidget* parent)
{
    auto* dialog = new QFileDialog(parent, QStringLiteral("Pilih file"), QString(), QStringLiteral("*.pdf"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setProxyModel(new IndonesianFileColumns(dialog));
    dialog->setDirectory(startFolder());
    return dialog;
}

QStringList pickPdfFile(QWidget* parent)
{
    QFileDialog* dialog = makePdfFileDialog(parent);
    // What becomes of the window's work meanwhile is told once the officer is back in it.
    if (parent)
        holdNoticesWhile(dialog);
    QStringList files;
    if (dialog->exec() == QDialog::Accepted)
        files = dialog->selectedFiles().mid(0, 1);
    delete dialog;
    if (!files.isEmpty()) {
        QSettings preferences;
        preferences.setValue(lastUploadFolderKey, QFileInfo(files.first()).absolutePath());
    }
    return files;
}
