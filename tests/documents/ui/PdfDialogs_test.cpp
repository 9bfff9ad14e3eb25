#include "support/Await.h"

#include "documents/ui/PdfFileDialog.h"
#include "documents/ui/PdfPrinting.h"
#include "session/ui/Notices.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <gtest/gtest.h>

namespace {

QString shownIn(QWidget* window)
{
    const std::optional<Notice> n = NoticeOverlay::shownIn(window);
    return n ? n->title + ": " + n->message : QStringLiteral("nothing");
}

// The scan's file chooser and the print dialog ask the officer over the window, as the refusal
// dialog does: what becomes of the window's work meanwhile waits until the officer is back in the
// window, and what is typed in them does not end the time of a failure on screen behind them.
TEST(PdfDialogs, TheFileChooserAndThePrintDialogHoldTheWindowsNotices)
{
    QFile sample(QStringLiteral(LUMORA_SOURCE_DIR "/sandbox/data/dokumen/perjanjian-penggunaan-aplikasi.pdf"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray pdf = sample.readAll();
    const struct {
        const char* name;
        std::function<void(QWidget*)> open;
    } dialogs[] = {
        {"the scan's file chooser", [](QWidget* page) { pickPdfFile(page); }},
        {"the print dialog", [&pdf](QWidget* page) { printPdfWithDialog(page, pdf); }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        QWidget window;
        auto* page = new QWidget;
        (new QVBoxLayout(&window))->addWidget(page);
        window.resize(800, 600);
        window.show();
        showNotice(page, NoticeKind::Failure, "Gagal", "Buku tanah tidak berhasil disimpan (500)");

        QString whileOpen;
        bool typed = false;
        // Once the dialog is up inside its own loop: a save's outcome comes, the officer types.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || typed)
                return;
            typed = true;
            showNotice(&window, NoticeKind::Success, "Sukses", "Skor validasi telah disimpan");
            // Into the field that has the dialog's keys (the chooser's file name), else the dialog.
            QWidget* field = dialog->focusWidget() ? dialog->focusWidget() : dialog;
            QTest::keyClicks(field, "scan");
            QTest::keyClick(field, Qt::Key_Space);
            whileOpen = shownIn(&window);
            dialog->reject();
        });
        poll.start(10);
        d.open(page);
        poll.stop();
        ASSERT_TRUE(typed) << "the dialog never showed";
        EXPECT_EQ(whileOpen, "Gagal: Buku tanah tidak berhasil disimpan (500)");
        EXPECT_EQ(shownIn(&window), "Gagal: Buku tanah tidak berhasil disimpan (500)")
            << "the failure keeps its time once the dialog is gone";
        QTimer* time = window.findChild<NoticeOverlay*>()->findChild<QTimer*>();
        QMetaObject::invokeMethod(time, "timeout", Qt::DirectConnection);
        EXPECT_EQ(shownIn(&window), "Sukses: Skor validasi telah disimpan") << "then the outcome that waited";
    }
}

} // namespace
