/*
 * Loads a draft parcel in a coroutine started by the constructor and swaps the waiting text for a
 * map preview, or for the error. The view and the state can both go away during the load, so each
 * is watched through a QPointer and checked after the wait.
 */
#include "checks/landbook/ui/LandBookDataQualityView.h"

#include "checks/landbook/LandBookCheckState.h"
#include "maps/ui/MapPreviewScreen.h"
#include "maps/ui/MapView.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

LandBookDataQualityView::LandBookDataQualityView(LandBookCheckState* state, QString catatanId, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_catatanId(std::move(catatanId))
{
    setObjectName(QStringLiteral("LandBookDataQualityView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_text = new QLabel(QStringLiteral("Please wait its loading..."), this);
    m_text->setObjectName(QStringLiteral("DataQualityText"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    layout->addWidget(m_text);
    // Last, since load starts at once and needs the label and layout. Its task is dropped, so no
    // caller sees an exception and load shows failures itself.
    load();
}

QCoro::Task<void> LandBookDataQualityView::load()
{
    QPointer<LandBookDataQualityView> self(this);
    QPointer<LandBookCheckState> state(m_state);
    try {
        PeningkatanKualitasDataRawRecord record = co_await m_state->loadDraftParcel(m_catatanId);
        if (!self || !state)
            co_return;
        // A copy for the callback, which then needs nothing from this view.
        const QString entryId = m_catatanId;
        auto onChecked = [state, entryId](bool checked, const QString& pageText, const QByteArray& image) {
            if (state)
                state->onDataQualityEntryChecked(entryId, checked, pageText, image);
        };
        auto onBack = [state] {
            if (state)
                state->setStep(LandBookStep::Verification);
        };
        auto* screen = new MapPreviewScreen(std::move(record), onChecked, onBack, this);
        m_text->hide();
        layout()->addWidget(screen);
        // The step opened on its waiting text, the page holding the keys for it: its map takes them.
        setFocusProxy(screen->map());
        // Focus moves only when it sits on a widget that contains this view, so a user working
        // elsewhere is not interrupted. The screen is shown first because a hidden widget cannot
        // take focus at once.
        if (QWidget* focused = QApplication::focusWidget(); focused && focused->isAncestorOf(this)) {
            screen->show();
            setFocus(Qt::OtherFocusReason);
        }
    } catch (const std::exception& e) {
        if (!self)
            co_return;
        m_text->setText(QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        if (!self)
            co_return;
        m_text->setText(QStringLiteral("Error: "));
    }
}
