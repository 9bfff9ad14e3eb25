#pragma once

#include <QCoroTask>
#include <QWidget>

class LandBookCheckState;
class QLabel;

// Step 4 for a "PENINGKATAN KUALITAS DATA" entry: loads the book's draft parcel and shows the
// map preview of it, a waiting text while the load runs and the failure in its place.
class LandBookDataQualityView : public QWidget {
    Q_OBJECT
public:
    LandBookDataQualityView(LandBookCheckState* state, QString catatanId, QWidget* parent = nullptr);

private:
    QCoro::Task<void> load();

    LandBookCheckState* m_state;
    QString m_catatanId;
    QLabel* m_text;
};
