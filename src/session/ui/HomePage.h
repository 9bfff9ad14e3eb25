#pragma once

#include "session/DocumentKind.h"
#include "session/HomeProfile.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QWidget>

class CentredFlowLayout;
class QLabel;

// One document tile of the home page: icon and label on a rounded card; the whole tile reacts.
class HomeTile : public QAbstractButton {
    Q_OBJECT
public:
    HomeTile(const QIcon& icon, const QString& label, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {168, 128}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Return and Enter open the tile as Space and a click do.
    void keyPressEvent(QKeyEvent* event) override;
};

// The first page of the signed-in shell: greeting from the access token, the office, and the
// five document tiles; a tile asks the shell for its check page.
class HomePage : public QWidget {
    Q_OBJECT
public:
    explicit HomePage(QWidget* parent = nullptr);

    const HomeProfile& profile() const { return m_profile; }
    bool profileLoaded() const { return m_profileLoaded; }
    // Test seams.
    QString greetingText() const;
    QString officeText() const;
    QList<HomeTile*> tiles() const { return m_tiles; }
    CentredFlowLayout* tileLayout() const { return m_tileLayout; }

Q_SIGNALS:
    void checkPageChosen(DocumentKind kind);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QCoro::Task<void> startHomePage();
    void redraw();

    HomeProfile m_profile;
    bool m_profileLoaded = false;
    QPixmap m_background;
    QLabel* m_office;
    QLabel* m_greeting;
    QList<HomeTile*> m_tiles;
    CentredFlowLayout* m_tileLayout;
};
