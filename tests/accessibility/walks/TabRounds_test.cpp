#include "support/FocusShown.h"
#include "support/Keyboard.h"
#include "support/MortgageSurveyWalk.h"

#include "checks/book/BookCheckKind.h"
#include "checks/landbook/ui/LandBookCheckPage.h"
#include "checks/mortgage/MortgageBookCheckState.h"
#include "checks/mortgage/ui/MortgageBookCheckPage.h"
#include "checks/strata/StrataBookCheckState.h"
#include "checks/strata/ui/StrataBookCheckPage.h"
#include "checks/survey/MeasurementCheck.h"
#include "checks/survey/ui/FloorPlanCheckPage.h"
#include "checks/survey/ui/SurveyDocumentCheckPage.h"
#include "checks/ui/BookCheckPage.h"

#include <QAccessible>
#include <QJsonArray>
#include <QJsonObject>
#include <QFileDialog>

#include <algorithm>

// Tab and Shift+Tab on every page and step an officer tabs through, pressed on a keyboard as the
// platform hands its keys to the window: where the keys are as the page or step opens (a search
// answered, a save on its way or done) the ring shows them, on a control the officer acts on;
// from there Tab reaches every control the officer uses and comes back, and Shift+Tab reaches
// the same ones.

namespace {

// What a reader calls the control: the label it is labelled by, else its name.
QString calledBy(QWidget* w)
{
    QAccessibleInterface* iface = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    if (!iface)
        return QStringLiteral("(nothing)");
    for (const auto& [label, relation] : iface->relations(QAccessible::Label))
        if (label && !label->text(QAccessible::Name).trimmed().isEmpty())
            return label->text(QAccessible::Name).trimmed();
    const QString name = iface->text(QAccessible::Name).trimmed();
    return name.isEmpty()
        ? QStringLiteral("(%1 %2)").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
        : name;
}

// A page or step of the table: how the officer comes to it by keys from the station before it
// in its walk, and the controls Tab goes round there, as a reader calls them.
struct Station {
    QString name;
    std::function<void()> reach;
    QStringList controls;
    // Where the ring shows the keys, where not round the control with them.
    std::function<QWidget*()> shownOn = {};
};

// Whether the officer acts on the widget: a control that takes keys, or the picture or map a
// step opens on, which a reader names.
bool actedOn(QWidget* w)
{
    QAccessibleInterface* iface = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    return takesKeys(w) || (w && w->isVisible() && iface && iface->role() == QAccessible::Graphic);
}

// A walk from a fresh login page through its stations.
using Walk = std::pair<QString, QList<Station>>;

// A check page's step: its controls, the result list and the app bar's arrow and menu.
QStringList onPage(QStringList controls)
{
    return controls << QStringLiteral("Hasil pencarian") << QStringLiteral("Kembali ke beranda")
                    << QStringLiteral("Menu");
}

class TabRounds : public MortgageSurveyWalk {
protected:
    BookCheckState& state() const { return *frame->findChild<BookCheckState*>(); }
    int step() const { return state().step; }

    // The login page once it offers the login, its window holding the keyboard.
    void loginPage()
    {
        auto* login = qobject_cast<LoginPage*>(root->stack()->top());
        ASSERT_TRUE(login && waitUntil([&] { return login->loginButton()->isVisible(); })) << "no login page";
        ASSERT_TRUE(madeActive(root.get()));
    }
    OtpPage* otpPage() const { return qobject_cast<OtpPage*>(root->stack()->top()); }
    // The user name, Tab, the password and Return: the second step, its offices come.
    void toTheSecondStep(const QString& user, const QString& password)
    {
        ASSERT_NO_FATAL_FAILURE(loginPage());
        ASSERT_NO_FATAL_FAILURE(typeKeys(user));
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Tab));
        ASSERT_NO_FATAL_FAILURE(typeKeys(password));
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
        ASSERT_TRUE(waitUntil([&] { return otpPage() && !otpPage()->officeSelector()->choiceTexts().isEmpty(); }))
            << noticeText().toStdString();
    }
    // The check page of the home tile, its first search card open.
    template <class Page>
    void openKind(const char* tile)
    {
        frame = openTileByKeys<Page>(logInAsOfficerByKeys(), QString::fromLatin1(tile));
        ASSERT_TRUE(frame);
    }
    // Escape closes the card on screen, the page's keys open the other one.
    void otherCard(Qt::Key letter)
    {
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Escape));
        ASSERT_TRUE(waitUntil([&] { return !searchCard(); }));
        ASSERT_NO_FATAL_FAILURE(key(letter, Qt::ControlModifier | Qt::ShiftModifier));
        ASSERT_TRUE(waitUntil([&] { return searchCard() && searchCard()->isVisible(); }));
    }
    // The search typed into the card on screen, the row of that title (none: the first) opened
    // by keys; waits until its check has settled and its evaluation offers its buttons.
    void findAndOpen(const QString& region, const QList<std::pair<SearchInput, QString>>& texts, const QString& row,
                     int reach = Qt::Key_Down, int open = Qt::Key_Return)
    {
        ASSERT_NO_FATAL_FAILURE(searchAnswered(region, texts));
        ASSERT_NO_FATAL_FAILURE(openRow(row, reach, open));
    }
    // The search typed into the card on screen, answered with rows.
    void searchAnswered(const QString& region, const QList<std::pair<SearchInput, QString>>& texts)
    {
        ASSERT_NO_FATAL_FAILURE(searchByKeys(frame, region, texts));
        ASSERT_FALSE(rowTitles().isEmpty()) << noticeText().toStdString();
    }
    // The result row of that title (none: the first) opened by keys; waits as findAndOpen does.
    void openRow(const QString& row, int reach = Qt::Key_Down, int open = Qt::Key_Return)
    {
        ASSERT_NO_FATAL_FAILURE(openResultByKeys(frame, row.isEmpty() ? rowTitles().first() : row, reach, open));
        ASSERT_TRUE(waitUntil([&] {
            return !frame->showsSpinner() && checkSettled(frame) && buttonCalled(view(), QStringLiteral("Laporan"));
        })) << noticeText().toStdString();
    }
    // The measurement document or floor plan of that NIB by keys from its page's NIB search,
    // to its evaluation.
    template <class Page>
    void openByNib(const char* tile, const char* nib)
    {
        ASSERT_NO_FATAL_FAILURE(openKind<Page>(tile));
        ASSERT_NO_FATAL_FAILURE(otherCard(Qt::Key_B));
        ASSERT_NO_FATAL_FAILURE(findNib(nib));
    }
    void findNib(const char* nib)
    {
        ASSERT_NO_FATAL_FAILURE(findAndOpen(QString(), {{SearchInput::Nib, QString::fromLatin1(nib)}}, QString(),
                                            Qt::Key_Tab, Qt::Key_Space));
    }
    // The book of that number by keys from its page's first search, to its verification list.
    template <class Page>
    void verificationOf(const char* tile, const QList<std::pair<SearchInput, QString>>& texts, const char* row,
                        const char* button = "Verifikasi", const char* region = nullptr)
    {
        ASSERT_NO_FATAL_FAILURE(openKind<Page>(tile));
        ASSERT_NO_FATAL_FAILURE(findAndOpen(QString::fromUtf8(region), texts, QString::fromLatin1(row)));
        ASSERT_NO_FATAL_FAILURE(toEntries(button));
    }
    void toEntries(const char* button = "Verifikasi")
    {
        ASSERT_NO_FATAL_FAILURE(
            press(QString::fromLatin1(button), [this] { return listViewNamed(view(), "Entries") != nullptr; }));
    }
    // The entries' list takes the keys as its step opens, its top row current and marked as it
    // is: the mark goes as Down moves it on to the next row (or, with one row, as Tab takes the
    // keys on), and Up brings it back.
    void entriesShowTheirCurrentRow()
    {
        QAbstractItemView* entries = listViewNamed(view(), "Entries");
        ASSERT_TRUE(focusComes([&](QWidget* w) { return w == entries; })) << "the keys are on " << widgetName(keyFocus());
        ASSERT_EQ(entries->currentIndex().row(), 0);
        const auto rowPixels = [&](int row) {
            const QRect rect = entries->visualRect(entries->model()->index(row, 0));
            const QRect place(entries->viewport()->mapTo(entries->window(), rect.topLeft()), rect.size());
            return FocusShown::windowPixelsAt(entries->window(), place);
        };
        const auto marked = [&](const QImage& without, const QImage& with) {
            return FocusShown::pixelsMarked(FocusShown::Drawn{without, with});
        };
        const QSize row = entries->visualRect(entries->model()->index(0, 0)).size();
        const int enough = (row.width() + row.height()) / 5;
        const QImage topCurrent = rowPixels(0);
        if (entries->model()->rowCount() < 2) {
            ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Tab));
            EXPECT_GE(marked(rowPixels(0), topCurrent), enough) << "the top row showed no mark as it was current";
            ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Backtab, Qt::ShiftModifier));
            ASSERT_EQ(keyFocus(), entries);
            return;
        }
        const QImage secondPlain = rowPixels(1);
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Down));
        EXPECT_EQ(entries->currentIndex().row(), 1) << "Down moves on from the top row";
        EXPECT_GE(marked(rowPixels(0), topCurrent), enough) << "the top row showed no mark as it was current";
        EXPECT_GE(marked(secondPlain, rowPixels(1)), enough) << "the second row shows no mark as it is current";
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Up));
        EXPECT_EQ(entries->currentIndex().row(), 0);
    }
    bool captchaShown() const
    {
        auto* page = qobject_cast<BookCheckPage*>(frame.data());
        return page && shows("CaptchaInput") && page->captchaBox()->paintedText().size() == 6;
    }
    // Tab to the step's button and Space; waits until `shown` holds.
    void press(const QString& button, const std::function<bool()>& shown)
    {
        ASSERT_NO_FATAL_FAILURE(pressButton(button));
        ASSERT_TRUE(waitUntil(shown)) << button.toStdString() << " led nowhere: " << noticeText().toStdString();
    }
    bool shows(const char* name) const { return frame && shownChild<QWidget>(frame, name); }
    bool pdfReady(const char* name) const
    {
        auto* pdf = view() ? view()->findChild<QPdfView*>(QString::fromLatin1(name)) : nullptr;
        return pdf && pdf->isVisible() && pdf->document() && pdf->document()->status() == QPdfDocument::Status::Ready;
    }
    // Tab to the list of the step and a key on it (its first row, its last).
    void onList(const char* list, int where, int open = Qt::Key_Return)
    {
        ASSERT_TRUE(waitUntil([&] { return listViewNamed(view(), list) != nullptr; })) << list;
        ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == listViewNamed(view(), list); }, list));
        ASSERT_NO_FATAL_FAILURE(key(where));
        ASSERT_NO_FATAL_FAILURE(key(open));
    }
    // Return on the row of the step's list whose text holds `words`.
    void onRowWith(const char* list, const QString& words)
    {
        ASSERT_TRUE(waitUntil([&] { return listViewNamed(view(), list) != nullptr; })) << list;
        const QStringList rows = listRowTexts(listViewNamed(view(), list));
        const auto at = std::find_if(rows.begin(), rows.end(), [&](const QString& row) { return row.contains(words); });
        ASSERT_NE(at, rows.end()) << "no row with " << words.toStdString() << " in " << rows.join(" | ").toStdString();
        ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == listViewNamed(view(), list); }, list));
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Home));
        for (auto row = rows.begin(); row != at; ++row)
            ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Down));
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
    }
    // Escape goes back to the step that `back` tells.
    void escapeTo(const std::function<bool()>& back)
    {
        ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Escape));
        ASSERT_TRUE(waitUntil(back)) << "Escape did not go back";
    }
    // Every entry ticked on its record page, then the approval once the map picture is there.
    void tickedToApproval(const char* next, const std::function<bool()>& shown)
    {
        ASSERT_NO_FATAL_FAILURE(tickEntriesByKeys(frame));
        ASSERT_TRUE(waitUntil([&] { return checkSettled(frame) && state().results().mapImage.size() > 200; }));
        ASSERT_NO_FATAL_FAILURE(press(QString::fromLatin1(next), shown));
    }
    // The scan picked in the file chooser that the button opens: the upload step.
    void pickScan(const char* button)
    {
        const QString pdf
            = QStringLiteral(LUMORA_SOURCE_DIR "/sandbox/data/dokumen/perjanjian-penggunaan-aplikasi.pdf");
        const auto picked = whenDialogOpens<QFileDialog>([pdf](QFileDialog* chooser) {
            QApplication::setActiveWindow(chooser);
            auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_TRUE(name);
            ASSERT_TRUE(waitUntil([&] { return name->hasFocus(); }));
            QTest::keyClicks(name, pdf);
            QTest::keyClick(name, Qt::Key_Return);
        });
        ASSERT_NO_FATAL_FAILURE(pressButton(QString::fromLatin1(button)));
        ASSERT_TRUE(*picked) << "no file chooser";
        ASSERT_TRUE(waitUntil([&] { return pdfReady("ScanPdf") && buttonCalled(view(), "Unggah"); }));
        // The keys come back to the window once the chooser is gone.
        ASSERT_TRUE(madeActive(root.get()));
        ASSERT_TRUE(waitUntil([&] { return QGuiApplication::focusWindow() == root->windowHandle(); }));
    }

    // "Laporan" on the evaluation: the report.
    Station reportOf(const QString& kind)
    {
        return {kind + QStringLiteral(" report"),
                [this] { ASSERT_NO_FATAL_FAILURE(press("Laporan", [this] { return pdfReady("ReportPdf"); })); },
                onPage({"Laporan validasi", "Kembali"})};
    }

    // A book found by its number: its two search cards, its evaluation, report, verification
    // list and first record page, then the stations given.
    template <class Page>
    Walk bookWalk(const char* walk, const char* kind, const char* tile, const char* region, const char* number,
                  const char* row, const QStringList& cardControls, const char* recordTick, const QList<Station>& more)
    {
        const QString on = QString::fromLatin1(kind);
        QList<Station> stations{
            {on + QStringLiteral(" search card"), [this, tile] { ASSERT_NO_FATAL_FAILURE(openKind<Page>(tile)); },
             cardControls},
            {on + QStringLiteral(" NIB search card"),
             [this] { ASSERT_NO_FATAL_FAILURE(otherCard(Qt::Key_B)); },
             {"Nib Elektronik", "Cari Nib Elektronik"}},
            {on + QStringLiteral(" search answered"),
             [this, region, number] {
                 ASSERT_NO_FATAL_FAILURE(otherCard(Qt::Key_L));
                 ASSERT_NO_FATAL_FAILURE(
                     searchAnswered(QString::fromUtf8(region), {{SearchInput::Number, QString::fromLatin1(number)}}));
             },
             onPage({})},
            {on + QStringLiteral(" evaluation"),
             [this, row] { ASSERT_NO_FATAL_FAILURE(openRow(QString::fromLatin1(row))); },
             onPage({"Daftar temuan", "Laporan", "Verifikasi"})},
            reportOf(on),
            {on + QStringLiteral(" verification"),
             [this] {
                 ASSERT_NO_FATAL_FAILURE(escapeTo([this] { return step() == BookStep::Evaluation; }));
                 ASSERT_NO_FATAL_FAILURE(toEntries());
                 ASSERT_NO_FATAL_FAILURE(entriesShowTheirCurrentRow());
             },
             onPage({"Cek Peta", "Daftar catatan", "Kembali", "Pengesahan"})},
            {on + QStringLiteral(" record page"),
             [this] {
                 ASSERT_NO_FATAL_FAILURE(onList("Entries", Qt::Key_Home));
                 ASSERT_TRUE(waitUntil([this] { return step() == BookStep::RecordPage; }));
             },
             onPage({QString::fromLatin1(recordTick), "Kembali"})},
        };
        return {QString::fromLatin1(walk), stations + more};
    }

    // A measurement document or floor plan with its drawing: its two search cards, its evaluation
    // and report, its picture and the draft the picture's button leads to.
    template <class Page>
    Walk measurementWalk(const char* kind, const char* tile, const char* nib, const QStringList& cardControls,
                         const char* nibButton, const char* toDraft)
    {
        const QString on = QString::fromLatin1(kind);
        return {QString::fromLatin1(nib),
                {{on + QStringLiteral(" search card"), [this, tile] { ASSERT_NO_FATAL_FAILURE(openKind<Page>(tile)); },
                  cardControls},
                 {on + QStringLiteral(" NIB search card"),
                  [this] { ASSERT_NO_FATAL_FAILURE(otherCard(Qt::Key_B)); },
                  {"Nomor Nib", QString::fromLatin1(nibButton)}},
                 {on + QStringLiteral(" evaluation"), [this, nib] { ASSERT_NO_FATAL_FAILURE(findNib(nib)); },
                  onPage({"Daftar temuan", "Laporan", "Verifikasi"})},
                 reportOf(on),
                 {on + QStringLiteral(" picture"),
                  [this] {
                      ASSERT_NO_FATAL_FAILURE(escapeTo([this] { return step() == MeasurementStep::Evaluation; }));
                      ASSERT_NO_FATAL_FAILURE(press("Verifikasi", [this] {
                          return step() == MeasurementStep::TextualCheck && shows("MeasurementPicture");
                      }));
                  },
                  onPage({"Kembali", QString::fromLatin1(toDraft)})},
                 {on + QStringLiteral(" draft"),
                  [this, toDraft] {
                      ASSERT_NO_FATAL_FAILURE(press(QString::fromLatin1(toDraft), [this] {
                          return pdfReady("DraftPdf") && buttonCalled(view(), "Selesai");
                      }));
                  },
                  onPage({"3. DRAFT PENGESAHAN", "Kembali", "Selesai"})}}};
    }

    // The electronic land book of that number, every entry ticked, "Pengesahan": the approval
    // document it leads to, with "Selesai".
    Walk landBookApproval(const char* number, const char* station, const char* document, bool saved = false)
    {
        const QString row = QString::fromLatin1(number).rightJustified(5, u'0');
        QList<Station> stations{
            {QString::fromLatin1(station),
             [this, number, row, document] {
                 ASSERT_NO_FATAL_FAILURE(verificationOf<LandBookCheckPage>(
                     "Buku Tanah", {{SearchInput::Number, QString::fromLatin1(number)}}, row.toLatin1().constData(),
                     "Verifikasi", "Desa Sukamaju"));
                 ASSERT_NO_FATAL_FAILURE(tickedToApproval(
                     "Pengesahan", [this, document] { return pdfReady(document) && buttonCalled(view(), "Selesai"); }));
             },
             onPage({"3. DRAFT PENGESAHAN", "Kembali", "Selesai"})}};
        if (saved)
            stations.append({QString::fromLatin1(station) + QStringLiteral(" saved"),
                             [this] {
                                 ASSERT_NO_FATAL_FAILURE(
                                     press("Selesai", [this] { return step() == BookStep::Help; }));
                             },
                             {"Kembali ke beranda", "Menu"}});
        return {QStringLiteral("land book ") + row, stations};
    }
    // The stand-in keeps its answers to that operation until the walk ends.
    void answersHeld(const char* operation)
    {
        standIn->setRules(QJsonArray{QJsonObject{{"op", QString::fromLatin1(operation)}, {"hold", "walk"}}});
    }

    // A signed document: its card (its upload button, "Cek Blok Data" and the further controls
    // given), the stored version's findings that "Cek Blok Data" opens, and the upload step of
    // the scan the card's button picks.
    Walk signedWalk(const char* walk, const char* kind, const std::function<void()>& toCard, int storedStep,
                    const char* scanButton, const QStringList& cardControls)
    {
        const QString on = QString::fromLatin1(kind);
        return {QString::fromLatin1(walk),
                {{on + QStringLiteral(" signed card"), toCard,
                  onPage(QStringList {QString::fromLatin1(scanButton), "Cek Blok Data"} + cardControls)},
                 {on + QStringLiteral(" stored findings"),
                  [this, storedStep] {
                      ASSERT_NO_FATAL_FAILURE(press("Cek Blok Data", [this, storedStep] {
                          return step() == storedStep && !state().storedCheckBusy
                              && listViewNamed(view(), "StoredFindings");
                      }));
                  },
                  onPage({"Daftar temuan", "Kembali"})},
                 {on + QStringLiteral(" scan upload"),
                  [this, scanButton] {
                      ASSERT_NO_FATAL_FAILURE(
                          press("Kembali", [this, scanButton] { return buttonCalled(view(), scanButton) != nullptr; }));
                      ASSERT_NO_FATAL_FAILURE(pickScan(scanButton));
                  },
                  onPage({"Dokumen pindaian", "Kembali", "Unggah"})}}};
    }

    // A document without its drawing: its map step, and the description its "Tekstual" opens.
    template <class Page>
    Walk mapWalk(const char* kind, const char* tile, const char* nib, const char* printTick,
                 const char* descriptionTick)
    {
        return {QStringLiteral("the map step of ") + QString::fromLatin1(nib),
                {{QStringLiteral("%1 map step").arg(QString::fromLatin1(kind)),
                  [this, tile, nib] {
                      ASSERT_NO_FATAL_FAILURE(openByNib<Page>(tile, nib));
                      ASSERT_NO_FATAL_FAILURE(press("Verifikasi", [this] {
                          return step() == MeasurementStep::Map && buttonCalled(view(), "Pratinjau");
                      }));
                  },
                  onPage({"Perbesar peta", "Perkecil peta", "Rotasi:", "Skala:", "Kembali", "Tekstual",
                          QString::fromLatin1(printTick), "Pratinjau"})},
                 {QStringLiteral("%1 description").arg(QString::fromLatin1(kind)),
                  [this] {
                      ASSERT_NO_FATAL_FAILURE(
                          press("Tekstual", [this] { return step() == MeasurementStep::Description; }));
                  },
                  onPage({QString::fromLatin1(descriptionTick), "Kembali"})}}};
    }

    // How a stop of Tab's round shows that it has the keys: the pixels round it that stand 3:1
    // apart from what is drawn there once Tab has taken the keys on, and how many it needs; and
    // how wide that mark is across the control's edge where it is thinnest.
    struct FocusMarked {
        QPointer<QWidget> widget;
        QString control;
        int marked = 0;
        int enough = 0;
        double strongest = 1.0;
        FocusShown::Drawn drawn;
        QRect rect;
    };

    // What Tab (or Shift+Tab) reaches from `start` until it is back there, `start` first, each
    // control by what a reader calls it. A press that rests on what takes no keys, or on a control
    // passed before, ends the round with that one marked "!". With `marks`, each stop's pixels in
    // the window round it are taken with the keys on it and again after the next press.
    static QStringList round(QWidget* start, bool backwards, QList<FocusMarked>* marks = nullptr)
    {
        Keyboard keyboard;
        QList<QWidget*> passed{start};
        QStringList stops{calledBy(start)};
        QPointer<QWidget> on;
        QRect place;
        QRect control;
        QImage focused;
        const auto keysOn = [&](QWidget* w) {
            on = w;
            place = FocusShown::placeRound(w);
            control = FocusShown::controlIn(w);
            if (marks)
                focused = FocusShown::windowPixelsAt(w->window(), place);

        };
        const auto keysLeft = [&] {
            if (!marks || !on)
                return;
            const FocusShown::Drawn drawn{FocusShown::windowPixelsAt(on->window(), place), focused};
            marks->append({on, calledBy(on), FocusShown::pixelsMarked(drawn), FocusShown::enoughPixelsMarked(on),
                           FocusShown::strongestChange(drawn), drawn, control});
        };
        keysOn(start);
        for (int press = 0; press < 40; ++press) {
            if (backwards)
                keyboard.shiftTab();
            else
                keyboard.press(KeyboardKeys::tab);
            QWidget* now = keyFocus();
            keysLeft();
            if (now == start)
                return stops;
            if (!takesKeys(now) || passed.contains(now))
                return stops << QStringLiteral("!") + calledBy(now);
            passed << now;
            stops << calledBy(now);
            keysOn(now);
        }
        return stops << QStringLiteral("... never back");
    }

    // As the station is reached, the keys are on a control the officer acts on (one that takes
    // keys, or the picture or map the step opens on), or, where `shownOn` names it, the ring is
    // round that place of theirs (what stands in for a control while its work is under way); it
    // shows the ring while it has them, against its pixels once Tab has taken them on. Then
    // Tab's round from there, and Shift+Tab's: each reaches the expected controls, and every
    // stop of Tab's round shows, as it has the keys, that it has them.
    void expectRounds(const QStringList& expected, const std::function<QWidget*()>& shownOn = {})
    {
        QWidget* opened = keyFocus();
        ASSERT_TRUE(opened) << "nothing has the keys";
        QWidget* shown = shownOn ? shownOn() : opened;
        ASSERT_TRUE(shown) << "no place for the keys to show";
        EXPECT_TRUE(shownOn || actedOn(shown)) << "the keys rest on " << widgetName(shown);
        const QRect place = FocusShown::placeRound(shown);
        const QRect inside = FocusShown::controlIn(shown);
        const QImage focused = FocusShown::windowPixelsAt(shown->window(), place);
        Keyboard().press(KeyboardKeys::tab);
        // Only round the control: a spinner turns meanwhile.
        const FocusShown::Drawn drawn = FocusShown::outsideOf(
            inside, {FocusShown::windowPixelsAt(shown->window(), place), focused});
        EXPECT_GE(FocusShown::pixelsMarked(drawn), FocusShown::enoughPixelsMarked(shown))
            << calledBy(shown).toStdString() << " shows no ring as the station opens: the strongest change "
            << FocusShown::strongestChange(drawn) << ":1";
        // A stop of the round: back to it. A picture, or the page holding the keys, is no stop:
        // the round starts at the first stop after it.
        if (takesKeys(opened) && opened != keyFocus())
            Keyboard().shiftTab();
        QWidget* start = keyFocus();
        ASSERT_TRUE(start) << "nothing has the keys";
        QList<FocusMarked> marks;
        QList<FocusMarked> marksBack;
        const QStringList forward = round(start, false, &marks);
        const QStringList backward = round(start, true, &marksBack);
        const auto sorted = [](QStringList names) {
            std::sort(names.begin(), names.end());
            return names;
        };
        EXPECT_EQ(sorted(forward), sorted(expected)) << "Tab: " << forward.join(" | ").toStdString();
        EXPECT_EQ(sorted(backward), sorted(expected)) << "Shift+Tab: " << backward.join(" | ").toStdString();
        for (const FocusMarked& mark : marks) {
            EXPECT_GE(mark.marked, mark.enough) << mark.control.toStdString() << " shows no mark of the focus: "
                                                << mark.marked << " pixels changed 3:1, the strongest change "
                                                << mark.strongest << ":1";
            // Whole on all four sides, and wide enough to see on whatever lies round the control,
            // against the control drawn with the keys on the next stop and on the one before.
            QList<FocusShown::Drawn> drawings{mark.drawn};
            for (const FocusMarked& back : marksBack)
                if (back.widget == mark.widget && back.rect == mark.rect)
                    drawings << back.drawn;
            const FocusShown::Thinnest thinnest = FocusShown::thinnestMarkAcrossTheEdge(drawings, mark.rect);
            EXPECT_GE(thinnest.pixels, 2) << mark.control.toStdString() << "'s mark of the focus is "
                                          << thinnest.pixels << " pixels wide 3:1 on its " << thinnest.side << " side";
        }
    }
};

// The table: each walk from a fresh login page, each of its stations reached by keys from the
// one before.
TEST_F(TabRounds, TabAndShiftTabReachEveryControlOfEveryPageAndStep)
{
    const QList<Walk> walks{
        {"the officer's login",
         {{"login page", [this] { ASSERT_NO_FATAL_FAILURE(loginPage()); }, {"Nama pengguna", "Kata sandi", "Login"}},
          {"second step",
           [this] { ASSERT_NO_FATAL_FAILURE(toTheSecondStep(TestUsers::officer, TestUsers::officerPassword)); },
           {"Pilih Sebuah Kantor", "OTP-Authenticator", "Login"}},
          {"home page",
           [this] {
               OfficeSelector* offices = otpPage()->officeSelector();
               ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == offices; }, "the office chooser"));
               ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Space));
               ASSERT_NO_FATAL_FAILURE(typeKeys(QStringLiteral("Arunika")));
               ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Down));
               ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
               ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == otpPage()->otpField(); }, "the OTP"));
               ASSERT_NO_FATAL_FAILURE(typeKeys(TestUsers::otp));
               ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Return));
               ASSERT_TRUE(waitUntil([&] {
                   auto* home = signedIn() ? qobject_cast<HomePage*>(signedIn()->stack()->top()) : nullptr;
                   return home && home->profileLoaded();
               })) << noticeText().toStdString();
           },
           {"Buku Tanah", "Satuan Rumah Susun", "Hak Tanggungan", "Surat Ukur", "Gambar Denah"}}}},
        {"the new officer's login",
         {{"second step with the agreement",
           [this] {
               ASSERT_NO_FATAL_FAILURE(toTheSecondStep(TestUsers::newOfficer, TestUsers::newOfficerPassword));
               ASSERT_TRUE(
                   waitUntil([&] { return otpPage()->leftPanel() == 2 && otpPage()->agreementBox()->isVisible(); }));
           },
           {"Pilih Sebuah Kantor", "OTP-Authenticator",
            "Harap dibaca dengan seksama Perjanjian Penggunaan Aplikasi berikut ini:",
            "Saya telah membaca isi perjanjian diatas dan setuju", "Login"}}}},
        bookWalk<LandBookCheckPage>(
            "land book 00008", "land-book", "Buku Tanah", "Desa Sukamaju", "8", "00008",
            {"Jenis Hak", "Nama Desa", "Nomor Hak", "Cari Buku Tanah"}, "Isian catatan ini sudah sesuai",
            {{"land-book parcel picture",
              [this] {
                  ASSERT_NO_FATAL_FAILURE(escapeTo([this] { return step() == BookStep::Verification; }));
                  ASSERT_NO_FATAL_FAILURE(onList("MapCheck", Qt::Key_Home));
                  ASSERT_TRUE(waitUntil([this] { return step() == LandBookStep::ParcelPicture; }));
              },
              onPage({"Kembali"})},
             {"land-book captcha",
              [this] {
                  ASSERT_NO_FATAL_FAILURE(escapeTo([this] { return step() == BookStep::Verification; }));
                  ASSERT_NO_FATAL_FAILURE(tickEntriesByKeys(frame));
                  ASSERT_NO_FATAL_FAILURE(press("Pengesahan", [this] { return captchaShown(); }));
              },
              onPage({"Kode captcha", "Muat ulang captcha", "Validasi Buku Tanah"})}}),
        {"land book 00010",
         {{"land-book parcel map",
           [this] {
               ASSERT_NO_FATAL_FAILURE(verificationOf<LandBookCheckPage>("Buku Tanah", {{SearchInput::Number, "10"}},
                                                                         "00010", "Verifikasi", "Desa Sukamaju"));
               ASSERT_NO_FATAL_FAILURE(onList("MapCheck", Qt::Key_Home));
               ASSERT_TRUE(waitUntil([this] { return step() == LandBookStep::MapCheck; }));
           },
           onPage({"Rotasi:", "Skala:", "Kembali"})},
          {"land-book data-quality map",
           [this] {
               ASSERT_NO_FATAL_FAILURE(escapeTo([this] { return step() == LandBookStep::Verification; }));
               ASSERT_NO_FATAL_FAILURE(onRowWith("Entries", QStringLiteral("KUALITAS DATA")));
               ASSERT_TRUE(waitUntil([this] { return shows("PreviewBack") && shows("Pratinjau"); }));
           },
           onPage({"Perbesar peta", "Perkecil peta", "Rotasi:", "Skala:", "Pratinjau", "Kembali"})}}},
        landBookApproval("6", "land-book draft", "DraftPdf", true),
        landBookApproval("7", "land-book statement", "StatementPdf"),
        signedWalk("land book 00030", "land-book",
                   [this] {
                       ASSERT_NO_FATAL_FAILURE(verificationOf<LandBookCheckPage>(
                           "Buku Tanah", {{SearchInput::Number, "30"}}, "00030", "Verifikasi", "Desa Sukamaju"));
                       ASSERT_NO_FATAL_FAILURE(tickedToApproval(
                           "Pengesahan", [this] { return buttonCalled(view(), "Cek Blok Data") != nullptr; }));
                   },
                   LandBookStep::StoredFindings, "Unggah Buku Tanah", {"Nomor Seri Blanko", "Cetak"}),
        bookWalk<StrataBookCheckPage>(
            "strata-title book 00001/1", "strata-book", "Satuan Rumah Susun", "Kelurahan Cibinong", "00001/1",
            "00001/1", {"Nama Desa", "Nomor Hak", "Cari Buku Tanah"}, "Isian buku tanah ini sudah sesuai",
            {{"strata-book unit map",
              [this] {
                  ASSERT_NO_FATAL_FAILURE(escapeTo([this] { return step() == BookStep::Verification; }));
                  ASSERT_NO_FATAL_FAILURE(onList("MapCheck", Qt::Key_Home));
                  ASSERT_TRUE(waitUntil([this] { return shows("LocationConfirmed"); }));
              },
              onPage({"Letak bidang tanah sudah benar", "Kembali"})}}),
        {"strata-title book 00002/1",
         {{"strata-book captcha",
           [this] {
               ASSERT_NO_FATAL_FAILURE(
                   verificationOf<StrataBookCheckPage>("Satuan Rumah Susun", {{SearchInput::Number, "00002/1"}},
                                                       "00002/1", "Verifikasi", "Kelurahan Cibinong"));
               ASSERT_NO_FATAL_FAILURE(tickEntriesByKeys(frame));
               ASSERT_NO_FATAL_FAILURE(press("Pengesahan", [this] { return captchaShown(); }));
           },
           onPage({"Kode captcha", "Muat ulang captcha", "Validasi Buku Tanah"})}}},
        signedWalk("strata-title book 00003/1", "strata-book",
                   [this] {
                       ASSERT_NO_FATAL_FAILURE(
                           verificationOf<StrataBookCheckPage>("Satuan Rumah Susun", {{SearchInput::Number, "00003/1"}},
                                                               "00003/1", "Verifikasi", "Kelurahan Cibinong"));
                       ASSERT_NO_FATAL_FAILURE(tickedToApproval(
                           "Pengesahan", [this] { return buttonCalled(view(), "Cek Blok Data") != nullptr; }));
                   },
                   StrataBookStep::StoredFindings, "Unggah Buku Tanah", {"Nomor Seri Blanko", "Cetak"}),
        {"mortgage book 00123",
         {{"mortgage-book search card",
           [this] { ASSERT_NO_FATAL_FAILURE(openKind<MortgageBookCheckPage>("Hak Tanggungan")); },
           {"Nomor Hak Tanggungan", "Tahun Hak Tanggungan", "Cari Hak Tanggungan"}},
          {"mortgage-book evaluation",
           [this] {
               ASSERT_NO_FATAL_FAILURE(findAndOpen(QString(),
                                                   {{SearchInput::Number, "123"}, {SearchInput::Year, "2021"}}, "00123",
                                                   Qt::Key_Down, Qt::Key_Space));
           },
           onPage({"Daftar temuan", "Laporan", "Lanjut Cek Kesesuaian"})},
          reportOf("mortgage-book"),
          {"mortgage-book verification",
           [this] {
               ASSERT_NO_FATAL_FAILURE(escapeTo([this] { return step() == MortgageBookStep::Evaluation; }));
               ASSERT_NO_FATAL_FAILURE(toEntries("Lanjut Cek Kesesuaian"));
               ASSERT_NO_FATAL_FAILURE(entriesShowTheirCurrentRow());
           },
           onPage({"Daftar catatan", "Kembali", "Simpan", "Lanjut Konfirmasi"})},
          {"mortgage-book record page",
           [this] {
               ASSERT_NO_FATAL_FAILURE(onList("Entries", Qt::Key_Home));
               ASSERT_TRUE(waitUntil([this] { return step() == MortgageBookStep::RecordPage; }));
           },
           onPage({"Isian buku tanah ini sudah sesuai", "Kembali"})},
          {"mortgage-book draft",
           [this] {
               ASSERT_NO_FATAL_FAILURE(escapeTo([this] { return step() == MortgageBookStep::Verification; }));
               ASSERT_NO_FATAL_FAILURE(tickEntriesByKeys(frame));
               ASSERT_NO_FATAL_FAILURE(press(
                   "Lanjut Konfirmasi", [this] { return pdfReady("DraftPdf") && buttonCalled(view(), "Selesai"); }));
           },
           onPage({"4. DRAFT PENGESAHAN", "Kembali", "Selesai"})},
          {"mortgage-book draft save held",
           [this] {
               answersHeld("saveDraftBTHT");
               ASSERT_NO_FATAL_FAILURE(press("Selesai", [this] { return shows("SaveSpinner"); }));
           },
           onPage({"4. DRAFT PENGESAHAN", "Kembali"}),
           [this] { return shownChild<QWidget>(frame, "SaveSpinner"); }}}},
        {"mortgage book 00125",
         {{"mortgage-book signed card",
           [this] {
               ASSERT_NO_FATAL_FAILURE(verificationOf<MortgageBookCheckPage>(
                   "Hak Tanggungan", {{SearchInput::Number, "125"}, {SearchInput::Year, "2021"}}, "00125",
                   "Lanjut Cek Kesesuaian"));
               ASSERT_NO_FATAL_FAILURE(
                   press("Lanjut Konfirmasi", [this] { return buttonCalled(view(), "Cetak") != nullptr; }));
           },
           onPage({"Cetak"})}}},
        {"mortgage book 00126",
         {{"mortgage-book entry without a record page",
           [this] {
               ASSERT_NO_FATAL_FAILURE(verificationOf<MortgageBookCheckPage>(
                   "Hak Tanggungan", {{SearchInput::Number, "126"}, {SearchInput::Year, "2021"}}, "00126",
                   "Lanjut Cek Kesesuaian"));
               ASSERT_NO_FATAL_FAILURE(onList("Entries", Qt::Key_End));
               ASSERT_TRUE(waitUntil(
                   [this] { return step() == MortgageBookStep::RecordPage && buttonCalled(view(), "Kembali"); }));
           },
           onPage({"Kembali"})}}},
        {"mortgage book 00127",
         {{"mortgage-book captcha",
           [this] {
               ASSERT_NO_FATAL_FAILURE(verificationOf<MortgageBookCheckPage>(
                   "Hak Tanggungan", {{SearchInput::Number, "127"}, {SearchInput::Year, "2021"}}, "00127",
                   "Lanjut Cek Kesesuaian"));
               ASSERT_NO_FATAL_FAILURE(tickEntriesByKeys(frame));
               ASSERT_NO_FATAL_FAILURE(press("Lanjut Konfirmasi", [this] { return captchaShown(); }));
           },
           onPage({"Kode captcha", "Muat ulang captcha", "Validasi Buku Tanah"})},
          {"mortgage-book captcha save held",
           [this] {
               answersHeld("savekelengkapanbt");
               auto* page = qobject_cast<BookCheckPage*>(frame.data());
               ASSERT_NO_FATAL_FAILURE(
                   focusTo([this](QWidget* w) { return w == shownChild<QWidget>(frame, "CaptchaInput"); }, "the code"));
               ASSERT_NO_FATAL_FAILURE(typeKeys(page->captchaBox()->paintedText()));
               ASSERT_NO_FATAL_FAILURE(press("Validasi Buku Tanah", [this] {
                   auto* validate = buttonCalled(view(), "Validasi Buku Tanah");
                   return validate && !validate->isEnabled();
               }));
           },
           onPage({"Kode captcha", "Muat ulang captcha"}),
           [this] { return buttonCalled(view(), "Validasi Buku Tanah"); }}}},
        measurementWalk<SurveyDocumentCheckPage>(
            "survey-document", "Surat Ukur", "10010101000001",
            {"Nama Desa", "Nomor Surat Ukur", "Tahun Surat Ukur", "Cari Surat Ukur"}, "Cari Surat Ukur", "Pengesahan"),
        mapWalk<SurveyDocumentCheckPage>("survey-document", "Surat Ukur", "10010101000004", "Menggunakan OSM",
                                         "Isian surat ukur ini sudah sesuai"),
        {"measurement document 10010101000005",
         {{"survey-document statement",
           [this] {
               ASSERT_NO_FATAL_FAILURE(openByNib<SurveyDocumentCheckPage>("Surat Ukur", "10010101000005"));
               ASSERT_NO_FATAL_FAILURE(press("Verifikasi", [this] { return step() == MeasurementStep::TextualCheck; }));
               ASSERT_NO_FATAL_FAILURE(
                   press("Pengesahan", [this] { return pdfReady("StatementPdf") && buttonCalled(view(), "Simpan"); }));
           },
           onPage({"3. DRAFT PENGESAHAN", "Kembali", "Simpan"})}}},
        {"measurement document 10010101000006",
         {{"survey-document captcha",
           [this] {
               ASSERT_NO_FATAL_FAILURE(openByNib<SurveyDocumentCheckPage>("Surat Ukur", "10010101000006"));
               ASSERT_NO_FATAL_FAILURE(press("Verifikasi", [this] { return step() == MeasurementStep::TextualCheck; }));
               ASSERT_NO_FATAL_FAILURE(press("Pengesahan", [this] { return captchaShown(); }));
           },
           onPage({"Kode captcha", "Muat ulang captcha", "Validasi Surat Ukur"})}}},
        signedWalk("measurement document 10010101000003", "survey-document",
                   [this] {
                       ASSERT_NO_FATAL_FAILURE(openByNib<SurveyDocumentCheckPage>("Surat Ukur", "10010101000003"));
                       ASSERT_NO_FATAL_FAILURE(
                           press("Verifikasi", [this] { return step() == MeasurementStep::TextualCheck; }));
                       ASSERT_NO_FATAL_FAILURE(
                           press("Pengesahan", [this] { return buttonCalled(view(), "Cek Blok Data") != nullptr; }));
                   },
                   MeasurementStep::StoredFindings, "Unggah Surat Ukur", {}),
        measurementWalk<FloorPlanCheckPage>(
            "floor-plan", "Gambar Denah", "10010102100001",
            {"Nama Desa", "Nomor Gambar Denah", "Tahun Gambar Denah", "Cari Gambar Denah"}, "Cari Gambar Denah",
            "Lanjut"),
        mapWalk<FloorPlanCheckPage>("floor-plan", "Gambar Denah", "10010102100002", "Batas saja",
                                    "Isian gambar denah ini sudah sesuai"),
    };
    for (const auto& [walk, stations] : walks) {
        SCOPED_TRACE(walk.toStdString());
        if (&walk != &walks.first().first) {
            TearDown();
            SetUp();
        }
        const KeysOnly keysOnly;
        for (const Station& station : stations) {
            SCOPED_TRACE(station.name.toStdString());
            ASSERT_NO_FATAL_FAILURE(station.reach());
            ASSERT_NO_FATAL_FAILURE(expectRounds(station.controls, station.shownOn));
        }
    }
}

} // namespace
