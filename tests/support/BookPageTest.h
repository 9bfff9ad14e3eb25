#pragma once

#include "support/Await.h"
#include "support/ListViewDriving.h"
#include "support/RequestsOnTheirWay.h"
#include "support/StandInSuite.h"
#include "support/OfficeSettings.h"

#include "search/ui/SearchDialog.h"
#include "session/IdCipher.h"
#include "session/ui/Notices.h"

#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <gtest/gtest.h>

// A check page against one stand-in shared by the suite: each test starts from the stand-in's
// samples, fresh settings in a private folder (office 3201) and the page shown with the search it
// opens at once. A press waits until the page has settled; each test's requests end before the
// next test starts, so that no answer of one lands in another.
template <class Page>
class BookPageTest : public StandInSuite {
protected:
    void SetUp() override
    {
        standIn->reset();
        ASSERT_TRUE(settings.use());
        page = std::make_unique<Page>();
        page->resize(1280, 800);
        page->show();
        ASSERT_TRUE(waitUntil([&] { return SearchDialog::openOver(page.get()) != nullptr; }));
    }
    void TearDown() override
    {
        requests.closeWhenQuiet(page);
        OfficeSettings::clear();
    }

    // The page's current step view, its notice, and its buttons and list rows as an officer uses them.
    QWidget* view() const { return page->stepView(); }
    std::optional<Notice> notice() const { return NoticeOverlay::shownIn(page->window()); }
    QPushButton* button(const QString& name) const { return view()->template findChild<QPushButton*>(name); }
    // A click on the named button of the step view; the test goes on once the page has settled.
    void click(const QString& name)
    {
        ASSERT_NO_FATAL_FAILURE(press(name));
        ASSERT_NO_FATAL_FAILURE(settle());
    }
    // The click alone, for a test whose answer the stand-in holds.
    void press(const QString& name)
    {
        // A step view just built shows once the loop has laid it out.
        QPushButton* b = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (b = button(name)) && b->isVisible(); }))
            << name.toStdString() << (b ? " is not on screen" : " is not on the step view");
        clickAt(b, b->rect().center());
    }
    // A click on the row of the named list (scrolled into sight first), then the page settles.
    void tap(const char* list, int index)
    {
        clickListRow(listViewNamed(view(), list), index);
        ASSERT_NO_FATAL_FAILURE(settle());
    }
    // A click on a tick box or button of the step view (a record page's), then the page settles.
    void clickOn(QAbstractButton* control)
    {
        const QPointer<QAbstractButton> shown(control);
        ASSERT_TRUE(waitUntil([&] { return !shown || shown->isVisible(); }));
        ASSERT_NO_FATAL_FAILURE(clickControl(shown));
        ASSERT_NO_FATAL_FAILURE(settle());
    }
    void clickOn(QWidget* control) { ASSERT_NO_FATAL_FAILURE(clickOn(qobject_cast<QAbstractButton*>(control))); }
    // A click on the row of the page's result list, then the check it starts settles.
    void chooseRow(int row)
    {
        ASSERT_NO_FATAL_FAILURE(clickListRow(page->rowList(), row));
        ASSERT_NO_FATAL_FAILURE(settle());
    }
    // No request of the page on its way, nothing of it on a worker, its check's run ended and
    // what it started in the loop done.
    void settle()
    {
        ASSERT_TRUE(requests.waitUntilSettled(page.get())) << "the page did not settle";
    }
    // The named list of the step view and the texts its rows show.
    QAbstractItemView* list(const char* name) const { return listViewNamed(view(), name); }
    QStringList rowTexts(const char* name) const { return listRowTexts(list(name)); }

    // The findings the step view lists, in order.
    QStringList shownFindings() const
    {
        QStringList out;
        for (const char* name : {"Findings", "StoredFindings"})
            out += rowTexts(name);
        return out;
    }
    // How many requests of the operation the stand-in has received.
    int requestCount(const QString& op) const
    {
        int n = 0;
        for (const StandInRequest& r : standIn->requests())
            n += r.op == op;
        return n;
    }
    // The JSON body of the last request of the operation.
    QJsonDocument lastJsonBody(const QString& op) const
    {
        QByteArray body;
        for (const StandInRequest& r : standIn->requests())
            if (r.op == op)
                body = r.body;
        return QJsonDocument::fromJson(body);
    }

    // The named line of the step view is drawn whole at the window's default size and at the
    // smallest size the window allows: its text fits the rect it is drawn in, and no parent
    // cuts that rect.
    void expectLineDrawnWhole(const char* name)
    {
        for (const QSize size : {QSize(1280, 800), page->minimumSizeHint()}) {
            SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
            page->resize(size);
            spin(50);
            auto* line = view()->template findChild<QLabel*>(QString::fromLatin1(name));
            ASSERT_TRUE(line && line->isVisible()) << name;
            const QRect drawn = line->contentsRect();
            const int flags = int(line->alignment()) | (line->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect needed = line->fontMetrics().boundingRect(drawn, flags, line->text());
            EXPECT_LE(needed.width(), drawn.width()) << line->text().toStdString();
            EXPECT_LE(needed.height(), drawn.height()) << line->text().toStdString();
            for (QWidget* w = line; w->parentWidget(); w = w->parentWidget()) {
                const QRect inParent(line->mapTo(w->parentWidget(), drawn.topLeft()), drawn.size());
                EXPECT_TRUE(w->parentWidget()->rect().contains(inParent))
                    << "cut by " << w->parentWidget()->metaObject()->className();
            }
        }
        page->resize(1280, 800);
    }

    RequestsOnTheirWay requests;
    OfficeSettings settings;
    std::unique_ptr<Page> page;
};
