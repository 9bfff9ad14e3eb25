#include "app/QtTranslations.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Qt's own dialogs speak Indonesian once the translations are installed: the standard buttons
// and the file chooser of the scan upload, as the officer sees them.
TEST(QtTranslations, QtsOwnDialogsSpeakIndonesian)
{
    QtTranslations::install(*qApp);
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "Batal");

    QFileDialog chooser(nullptr, QStringLiteral("Pilih file"));
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setFileMode(QFileDialog::ExistingFile);
    auto* lookIn = chooser.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_TRUE(lookIn);
    EXPECT_EQ(lookIn->text(), "Cari di:");
    auto* fileName = chooser.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
    ASSERT_TRUE(fileName);
    EXPECT_EQ(fileName->text(), "&Nama berkas:");
    auto* accept = chooser.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_TRUE(accept);
    EXPECT_EQ(accept->button(QDialogButtonBox::Cancel)->text(), "Batal");

    // Only Qt's own texts: a text of another context stays as it is.
    EXPECT_EQ(QCoreApplication::translate("LandBook", "Cancel"), "Cancel");
    EXPECT_STREQ(QtTranslations::indonesianOf("&Print"), "&Cetak");
    EXPECT_EQ(QtTranslations::indonesianOf("Not a Qt text"), nullptr);

    // The other tests of the program see Qt as it was.
    for (QTranslator* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

} // namespace
