#include "checks/ui/StepPdfView.h"

#include "checks/ui/StepWidgets.h"
#include "widgets/ReadablePdfView.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfDocument>
#include <QPdfPageRenderer>
#include <QPdfView>
#include <QWidget>

StepPdfView::StepPdfView(QWidget* page) : m_page(page) {}

StepPdfView::~StepPdfView()
{
    // The view (and its render thread) before the document it may be drawing, then the bytes.
    delete m_view;
    delete m_document;
    delete m_buffer;
}

QPdfView* StepPdfView::showIn(QWidget* parent, const QByteArray& pdf, const QString& name, const QString& spokenName)
{
    if (!m_view) {
        m_view = new ReadablePdfView(parent);
        m_view->setPageMode(QPdfView::PageMode::MultiPage);
        m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    } else if (m_view->parentWidget() != parent) {
        releaseKeysQuietly(m_view);
        m_view->setParent(parent);
    }
    m_view->setObjectName(name);
    m_view->setAccessibleName(spokenName);
    if (!m_document || pdf != m_bytes) {
        dropDocument();
        delete m_document;
        delete m_buffer;
        m_buffer = new QBuffer(m_page);
        m_buffer->setData(pdf);
        m_buffer->open(QIODevice::ReadOnly);
        m_document = new QPdfDocument(m_page);
        m_document->load(m_buffer);
        m_bytes = pdf;
    }
    m_view->setDocument(m_document);
    m_view->readTextOf(pdf);
    m_view->show();
    return m_view;
}

void StepPdfView::parkOutside(QWidget* stepView)
{
    if (!m_view || m_view->parentWidget() == m_page || (stepView && stepView->isAncestorOf(m_view)))
        return;
    m_view->hide();
    m_view->setParent(m_page);
    m_view->setObjectName(QString());
    m_view->setAccessibleName(QString());
    dropDocument();
}

void StepPdfView::dropDocument()
{
    if (!m_view || !m_view->document())
        return;
    // Waits for a page being drawn of it; what was drawn before is on its way to the view and
    // is taken now, while the view shows no document, so that it is not kept as a page of the
    // next one.
    m_view->setDocument(nullptr);
    if (auto* renderer = m_view->findChild<QPdfPageRenderer*>())
        QCoreApplication::sendPostedEvents(renderer, QEvent::MetaCall);
}
