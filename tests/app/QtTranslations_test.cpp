#include "app/QtTranslations.h"
#include "documents/ui/PdfFileDialog.h"
#include "documents/ui/PdfPrinting.h"
#include "search/SearchFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

// Words of Qt's English dialogs; none may be left on a dialog the program opens. The names of
// paper formats ("A4", "Letter / ANSI A", "Double Postcard") are names, not words to translate.
const QStringList englishWords{
    "OK", "Cancel", "Open", "Save", "Close", "Print", "Printer", "Properties", "Preview", "Name", "Location",
    "Type", "Output", "Settings", "Copies", "Collate", "Reverse", "Options", "Range", "All", "Pages", "Page",
    "Current", "Selection", "Set", "Odd", "Even", "Color", "Grayscale", "Sided", "Printing", "Off",
    "Long", "Short", "Side", "Binding", "Job", "Advanced", "Paper", "Size", "Width", "Height", "Source",
    "Millimeters", "Points", "Inches", "Custom", "Orientation", "Portrait", "Landscape", "Margins",
    "Top", "Bottom", "Left", "Right", "Layout", "Sheet", "Order", "Scheduled", "Immediately", "Hold",
    "Billing", "Priority", "Banner", "Start", "End", "Secret", "Standard", "Look", "Files", "Back",
    "Forward", "Parent", "Directory", "Create", "New", "List", "View", "Detail", "Date", "Modified",
    "Bytes", "Dec", "Nov", "Oct", "Specify", "Write", "Local", "Conflicts", "Scroll",
};

// The texts a dialog shows or reads to a screen reader, from all its widgets, shown or not.
QStringList dialogTexts(QWidget* dialog)
{
    QStringList texts{dialog->windowTitle()};
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        texts << w->toolTip() << w->accessibleName();
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        if (auto* group = qobject_cast<QGroupBox*>(w))
            texts << group->title();
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
    }
    return texts;
}

// Each text that holds one of the English words, as a whole word in any letter case.
QStringList englishIn(const QStringList& texts)
{
    QStringList found;
    static const QRegularExpression nonLetters(QStringLiteral("[^\\p{L}]+"));
    for (const QString& text : texts) {
        const QStringList words = QString(text).remove(u'&').split(nonLetters, Qt::SkipEmptyParts);
        for (const QString& word : words)
            if (englishWords.contains(word, Qt::CaseInsensitive)) {
                found << text;
                break;
            }
    }
    return found;
}

class QtTranslationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_locale = QLocale();
        QtTranslations::install(*qApp);
    }
    // The other tests of the program see Qt as it was.
    void TearDown() override
    {
        for (QTranslator* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(m_locale);
    }

private:
    QLocale m_locale;
};

// The print dialog of a permitted draft and its printer properties, as the officer opens them.
TEST_F(QtTranslationsTest, ThePrintDialogAndItsPropertiesSpeakIndonesian)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpDocumentPrinter(printer);
    QPrintDialog dialog(&printer);
    dialog.show();
    spin(50);
    QStringList texts = dialogTexts(&dialog);
    EXPECT_TRUE(texts.contains("Pengaturan Keluaran"));
    EXPECT_TRUE(texts.contains("Cetak Bolak-balik"));

    QAbstractButton* properties = dialog.findChild<QAbstractButton*>(QStringLiteral("properties"));
    ASSERT_TRUE(properties);
    ASSERT_TRUE(waitUntil([&] { return properties->isEnabled(); }));
    QStringList propertyTexts;
    // The properties dialog is modal: read while it is open, then close it.
    QTimer::singleShot(200, [&] {
        QWidget* open = QApplication::activeModalWidget();
        if (open && open != &dialog) {
            propertyTexts = dialogTexts(open);
            open->close();
        }
    });
    properties->click();
    ASSERT_FALSE(propertyTexts.isEmpty()) << "the properties dialog opened";
    EXPECT_TRUE(propertyTexts.contains("Halaman"));
    EXPECT_TRUE(propertyTexts.contains("Milimeter (mm)"));
    EXPECT_TRUE(propertyTexts.contains("Oke"));
    texts << propertyTexts;
    EXPECT_EQ(englishIn(texts), QStringList()) << englishIn(texts).join(u'\n').toStdString();
}

// The scan upload's file chooser as Qt draws it: its texts, and the date and size of a file.
TEST_F(QtTranslationsTest, TheFileChooserSpeaksIndonesianDatesIncluded)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile scan(folder.filePath("buku.pdf"));
    ASSERT_TRUE(scan.open(QIODevice::WriteOnly));
    scan.write(QByteArray(2048, 'x'));
    scan.close();
    ASSERT_TRUE(scan.open(QIODevice::Append));
    ASSERT_TRUE(scan.setFileTime(QDateTime(QDate(2023, 12, 5), QTime(10, 0)), QFileDevice::FileModificationTime));
    scan.close();

    QFileDialog* chooser = makePdfFileDialog(nullptr);
    chooser->setOption(QFileDialog::DontUseNativeDialog);
    chooser->setDirectory(folder.path());
    chooser->setViewMode(QFileDialog::Detail);
    chooser->show();
    EXPECT_EQ(chooser->windowTitle(), "Pilih file");
    auto* files = chooser->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_TRUE(files);
    QAbstractItemModel* model = files->model();
    ASSERT_TRUE(waitUntil([&] { return model->rowCount(files->rootIndex()) == 1; }));
    QStringList row;
    QStringList texts = dialogTexts(chooser);
    for (int column = 0; column < model->columnCount(files->rootIndex()); ++column) {
        texts << model->headerData(column, Qt::Horizontal).toString();
        row << model->index(0, column, files->rootIndex()).data().toString();
    }
    EXPECT_EQ(row.join(u'|'), "buku.pdf|2,00 KiB|Dokumen PDF|05/12/23 10.00");
    EXPECT_TRUE(texts.contains("Cari di:"));
    EXPECT_TRUE(texts.contains("Tanggal Diubah"));
    texts << row;
    EXPECT_EQ(englishIn(texts), QStringList()) << englishIn(texts).join(u'\n').toStdString();
    delete chooser;

    // Only Qt's own texts: a text of another context stays as it is.
    EXPECT_EQ(QCoreApplication::translate("LandBook", "Cancel"), "Cancel");
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "Batal");
}

} // namespace
