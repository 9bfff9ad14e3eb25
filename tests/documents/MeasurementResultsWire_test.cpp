#include "support/Await.h"
#include "support/LandBookFixture.h"
#include "support/StandInSuite.h"

#include "checks/survey/MeasurementResultSource.h"
#include "documents/CheckResults.h"
#include "models/FieldTable.h"
#include "models/StoredVersion.h"
#include "session/IdCipher.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray wireMapImage()
{
    QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/assets/default_map.png"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A measurement document loaded from the stand-in as the page loads it, with its result state.
struct WirePage {
    explicit WirePage(const QString& plainId)
        : floorPlan(plainId.startsWith(QStringLiteral("GD")))
    {
        const QueryParams query{{QStringLiteral("dokumenid"), IdCipher::percentEncoded(IdCipher::reencipher(serviceId(plainId)))}};
        const QString operation = floorPlan ? QStringLiteral("getrawdetailGambarDenah") : QStringLiteral("getrawdetailsuratukurdraft");
        const ApiResponse raw = await(DocumentService::current().get(operation, query));
        EXPECT_EQ(raw.status, 200);
        MeasurementResultInputs in;
        if (floorPlan) {
            plan = readRecordFromText<FloorPlanDetail>(raw.body, "FloorPlanDetail");
            in.floorPlanDetail = [this] { return &plan; };
        } else {
            survey = readRecordFromText<SurveyDocumentDetail>(raw.body, "SurveyDocumentDetail");
            in.surveyDetail = [this] { return &survey; };
        }
        in.findings = [this] { return &findings; };
        in.remarks = [this] { return remarks; };
        in.hasMapImage = [] { return true; };
        source = std::make_unique<MeasurementResultSource>(in);
        results = std::make_unique<CheckResults>(floorPlan ? floorPlanResults : surveyDocumentResults, source.get());
        results->startCheck(serviceId(plainId));
        results->bookVersionCount = 1;
        results->mapImage = wireMapImage();
        findings = {Finding("Surat ukur valid", Category::Kelengkapan, true, 0)};
        remarks.insert(0, QStringLiteral("Luas persil di SU: 150.0\nNomor induk bidang: -"));
        QObject::connect(results.get(), &CheckResults::noticeRequested,
                         [this](NoticeKind k, const QString&, const QString& m) {
                             if (k == NoticeKind::Failure)
                                 failures.append(m);
                             else
                                 messages.append(m);
                         });
        QObject::connect(results.get(), &CheckResults::messageDialogRequested,
                         [this](const QString& t) { dialogs.append(t); });
    }

    bool floorPlan;
    SurveyDocumentDetail survey;
    FloorPlanDetail plan;
    QList<Finding> findings;
    QMap<qint64, QString> remarks;
    std::unique_ptr<MeasurementResultSource> source;
    std::unique_ptr<CheckResults> results;
    QStringList failures;
    QStringList messages;
    QStringList dialogs;
};

QList<QPair<QString, QString>> partsOf(const StandInRequest& r)
{
    QList<QPair<QString, QString>> parts;
    for (const StandInPart& p : r.parts)
        parts.append({p.name, p.fileName.value_or(QString())});
    return parts;
}

class MeasurementResultsWire : public StandInSuite {
protected:
    void SetUp() override { standIn->reset(); }
};

} // namespace

// Both pages' six operations and the upload as the service receives them; the service takes
// every one of them.
TEST_F(MeasurementResultsWire, BothPagesAsTheServiceTakesThem)
{
    for (const char* id : {"SU-3201-0001", "GD-3201-0001"}) {
        SCOPED_TRACE(id);
        standIn->reset();
        WirePage page{QString::fromUtf8(id)};
        CheckResults& r = *page.results;
        await(r.createValidationReport());
        await(r.saveValidationScore());
        await(r.createConformityStatement());
        await(r.generateDraftBook());
        r.scanBytes = r.reportPdf;
        await(r.uploadAnalogScan());
        await(r.finishStatement());
        EXPECT_TRUE(page.failures.isEmpty()) << qPrintable(page.failures.join(" | "));
        EXPECT_TRUE(r.reportPdf);
        EXPECT_FALSE(r.statementPdf || r.draftPdf) << "the statement save resets the page";

        const QList<StandInRequest> got = standIn->requests();
        QStringList ops;
        for (const StandInRequest& q : got)
            if (q.op != QStringLiteral("getrawdetailsuratukurdraft") && q.op != QStringLiteral("getrawdetailGambarDenah"))
                ops.append(q.op);
        EXPECT_EQ(ops, (QStringList{page.floorPlan ? "createkelengkapangd" : "createkelengkapansu", "savekelengkapansu",
                                    "createkesesuaiansu", "getdraftsu", "storedokumenanalog", "savekesesuaiansu"}));
        const auto received = [&](const char* op) {
            for (const StandInRequest& q : got)
                if (q.op == QString::fromUtf8(op))
                    return q;
            return StandInRequest{};
        };
        using Parts = QList<QPair<QString, QString>>;
        EXPECT_EQ(partsOf(received("createkesesuaiansu")), (Parts{{"content", ""}, {"file", "peta.png"}}));
        EXPECT_EQ(partsOf(received("getdraftsu")), (Parts{{"content", ""}, {"file", "peta.png"}}));
        EXPECT_EQ(partsOf(received("savekesesuaiansu")), (Parts{{"content", ""}, {"file", "kesesuaian.pdf"}}));
        EXPECT_EQ(received("savekesesuaiansu").parts.value(1).data, wireMapImage()) << "the map image, not a PDF";
        EXPECT_EQ(received("storedokumenanalog").parts.value(2).data, "SU");
    }

    // The floor plan's draft is saved with its own text; the survey's save shows the service's.
    standIn->reset();
    WirePage plan{QStringLiteral("GD-3201-0001")};
    await(plan.results->generateDraftBook());
    await(plan.results->finishDraft());
    EXPECT_EQ(plan.messages.last(), "Gambar denah telah disimpan");
    WirePage survey{QStringLiteral("SU-3201-0001")};
    await(survey.results->generateDraftBook());
    await(survey.results->finishDraft());
    EXPECT_TRUE(survey.failures.isEmpty()) << qPrintable(survey.failures.join(" | "));
    EXPECT_EQ(survey.messages.last(), "Surat ukur berhasil disimpan dengan versi 1.1");
}

// The floor plan's draft carries the floor plan's own number, the one it is found by.
TEST_F(MeasurementResultsWire, FloorPlanDraftNamesItsOwnNumber)
{
    WirePage plan{QStringLiteral("GD-3201-0001")};
    EXPECT_EQ(plan.plan.rawDokumenPengukuran.NOMORLENGKAP, "00007/Cibinong/2022");
    await(plan.results->generateDraftBook());
    ASSERT_TRUE(plan.results->draftPdf);
    EXPECT_TRUE(plan.results->draftPdf->contains("GambarDenah nomor 00007/Cibinong/2022"));
}

// Every sample picture is drawn from the document it is asked for: no two documents share one.
TEST_F(MeasurementResultsWire, EachPictureIsItsDocumentsOwn)
{
    const char* documents[] = {"BT-3201-0001-SU-1", "BT-3201-0008-SU-1", "SU-3201-0001", "SU-3201-0003",
                               "SU-3201-0005", "SU-3201-0006", "SU-3201-0409", "GD-3201-0001"};
    QMap<QByteArray, QString> seen;
    for (const char* plain : documents) {
        const QString id = QString::fromLatin1(plain);
        const ApiResponse answer = await(DocumentService::current().get(
            QStringLiteral("viewgambar"), {{QStringLiteral("dokumenid"), IdCipher::encryptParam(id)}}, AnswerKind::Bytes));
        ASSERT_EQ(answer.status, 200) << plain;
        EXPECT_FALSE(QImage::fromData(answer.body, "PNG").isNull()) << plain;
        EXPECT_FALSE(seen.contains(answer.body)) << plain << " draws the picture of " << seen.value(answer.body).toStdString();
        seen.insert(answer.body, id);
    }
}

// The pictures depend on the samples only: by the time the stand-in reports itself ready each
// is made and kept in its picture folder, so that no picture waits for a drawing. The folder is
// empty at the start: pictures kept by an earlier run would hide a start that made none.
TEST_F(MeasurementResultsWire, PicturesAreMadeBeforeTheStandInIsReady)
{
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QDir folder(scratch.filePath(QStringLiteral("pictures")));
    // The suite's stand-in serves the tests after this one again.
    const struct SuiteStandInBack {
        ~SuiteStandInBack() { standIn->configureApp(); }
    } back;
    StandIn::Options options;
    options.picturesDir = folder.path();
    StandIn own(options);
    own.configureApp();

    QSet<QByteArray> kept;
    for (const QString& name : folder.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        kept.insert(file.readAll());
    }
    for (const char* plain : {"BT-3201-0001-SU-1", "SRS-3201-0001-SU-1", "SU-3201-0001", "SU-3201-0409", "GD-3201-0001"}) {
        const ApiResponse answer = await(DocumentService::current().get(
            QStringLiteral("viewgambar"), {{QStringLiteral("dokumenid"), IdCipher::encryptParam(QString::fromLatin1(plain))}},
            AnswerKind::Bytes));
        ASSERT_EQ(answer.status, 200) << plain;
        EXPECT_TRUE(kept.contains(answer.body)) << plain << " was not made before the stand-in was ready";
    }
}

// A report's long finding is printed whole, wrapped inside the page, not cut at the margin.
TEST_F(MeasurementResultsWire, ReportWrapsLongFindings)
{
    WirePage page{QStringLiteral("SU-3201-0001")};
    const QString longMessage = QStringLiteral(
        "Luas tertulis pada surat ukur tidak sama dengan luas hasil hitungan dari batas bidang tanah yang "
        "dipetakan, periksa kembali koordinat titik batas dan luas yang dicatat pada buku tanah");
    page.findings = {Finding(longMessage, Category::Struktur, false, 3), Finding("Surat ukur valid", Category::Kelengkapan, true, 0)};
    await(page.results->createValidationReport());
    ASSERT_TRUE(page.results->reportPdf);
    QBuffer bytes;
    bytes.setData(*page.results->reportPdf);
    bytes.open(QIODevice::ReadOnly);
    QPdfDocument pdf;
    pdf.load(&bytes);
    ASSERT_EQ(pdf.status(), QPdfDocument::Status::Ready);
    QString text;
    for (int i = 0; i < pdf.pageCount(); ++i) {
        const QPdfSelection all = pdf.getAllText(i);
        text += all.text() + QLatin1Char(' ');
        EXPECT_LE(all.boundingRectangle().right(), pdf.pagePointSize(i).width() - 20) << "page " << i;
    }
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("Struktur: ") + longMessage)) << text.toStdString();
}

// The sample whose saves the service refuses with 409: both saves show its text in the dialog
// and leave the page ready to try again.
TEST_F(MeasurementResultsWire, ConflictOfTheSample)
{
    WirePage page{QStringLiteral("SU-3201-0409")};
    CheckResults& r = *page.results;
    await(r.generateDraftBook());
    await(r.finishDraft());
    await(r.createConformityStatement());
    await(r.finishStatement());
    const QString text = QStringLiteral("Dokumen ini sedang disimpan oleh pengguna lain. Silahkan coba beberapa saat lagi");
    EXPECT_EQ(page.dialogs, (QStringList{text, text}));
    EXPECT_TRUE(page.failures.isEmpty()) << qPrintable(page.failures.join(" | "));
    EXPECT_TRUE(r.draftPdf && r.statementPdf);
    EXPECT_FALSE(r.draftSaved || r.statementSaved || r.approvalSaving || r.draftBusy);
}

// A form the service would not read is refused: a part misnamed, out of order, or a file
// under another name.
TEST_F(MeasurementResultsWire, WrongPartsAreRefused)
{
    WirePage page{QStringLiteral("SU-3201-0001")};
    const QByteArray content = encodeVersionBlockArray(page.source->versionBlock(VersionUse::Draft, 1));
    const FormPart text{QStringLiteral("content"), content, QString(), QString()};
    const FormPart map{QStringLiteral("file"), wireMapImage(), QStringLiteral("peta.png"), QStringLiteral("image/png")};
    FormPart renamed = map;
    renamed.fileName = QStringLiteral("map.png");
    FormPart misnamed = map;
    misnamed.name = QStringLiteral("gambar");
    const struct {
        const char* name;
        QList<FormPart> parts;
        int status;
    } cases[] = {{"as sent", {text, map}, 200},
                 {"out of order", {map, text}, 400},
                 {"file renamed", {text, renamed}, 400},
                 {"part misnamed", {text, misnamed}, 400},
                 {"no file", {text}, 400}};
    for (const auto& c : cases) {
        const ApiResponse answer = await(DocumentService::current().postMultipart(QStringLiteral("getdraftsu"), c.parts));
        EXPECT_EQ(answer.status, c.status) << c.name;
    }
}
