/*
 * Drives SearchForm without a window: each test opens a dialog kind or picks a right type, lets
 * the fake service answer with regions, fills the inputs and submits. A Recorder stands behind the
 * form's two callbacks, so a submit shows up either as a list of search values or as a notice.
 * Regions arrive through the event loop, so tests wait for them before they choose or check one.
 * The last test reads region records directly, without a form.
 */
#include "SearchFixture.h"

#include "search/LandRightTypeOption.h"
#include "search/RegionList.h"
#include "search/SearchForm.h"

namespace {

// The callbacks capture this, so the recorder must outlive the form that holds them. As a fixture
// member it does, since each form is local to a test body.
struct Recorder {
    QList<QStringList> searches;
    QList<Notice> notices;
    SearchHandler onSearch()
    {
        return [this](const QStringList& v) { searches.append(v); };
    }
    NoticeSink onNotice()
    {
        return [this](NoticeKind k, const QString& t, const QString& m) { notices.append(Notice{k, t, m}); };
    }
};

class SearchFormTest : public SearchTest {
protected:
    void SetUp() override
    {
        SearchTest::SetUp();
        // The default answers: two villages, V1 and V2, one regency, K1, and an empty list for any
        // other operation. Tests that need other answers or delays replace the handler before they
        // make the form.
        service.handler = [](const ApiRequest& r) {
            if (r.operation == "ambildesa")
                return HandlerDocumentService::Reply{200, regionsJson({{"V1", "Kelurahan Desa Baru"}, {"V2", "Desa Lama"}})};
            if (r.operation == "ambilkabupaten")
                return HandlerDocumentService::Reply{200, regionsJson({{"K1", "Kabupaten Utara"}})};
            return HandlerDocumentService::Reply{};
        };
    }
    Recorder rec;
};

TEST_F(SearchFormTest, RegionLoadSendsTheOfficeAndTheBareNameFilter)
{
    SearchForm form(SearchDialogKind::LandBook, rec.onSearch(), rec.onNotice());
    form.open();
    ASSERT_TRUE(waitUntil([&] { return form.regions().size() == 2; }));
    ASSERT_EQ(service.sent.size(), 1);
    EXPECT_EQ(service.sent[0].operation, "ambildesa");
    // The empty name filter is still sent as a parameter, and the order counts in the comparison.
    // The office id is enciphered again here, so the check relies on encryptParam giving the same
    // text for the same input.
    const QueryParams expected{{"kantorid", IdCipher::encryptParam("KANTOR-7")}, {"namadesa", ""}};
    EXPECT_EQ(service.sent[0].query, expected);
    // Opening chooses nothing.
    EXPECT_FALSE(form.chosenRegion());
    // The display form shortens the words of the name: "Kelurahan Desa Baru" becomes "Kel. Ds
    // Baru".
    EXPECT_EQ(form.regions()[0].textForm(), "Kel. Ds Baru");
}

TEST_F(SearchFormTest, LandBookNeedsARegionBeforeItSearches)
{
    SearchForm form(SearchDialogKind::LandBook, rec.onSearch(), rec.onNotice());
    form.open();
    // The number is filled and no region chosen, so the missing region alone is enough to refuse
    // the search.
    form.setText(SearchInput::Number, "1-10");
    EXPECT_FALSE(form.submit());
    ASSERT_EQ(rec.notices.size(), 1);
    EXPECT_EQ(rec.notices[0], (Notice{NoticeKind::Warning, "Perhatian", "Jenis hak, wilayah dan nomor harus diisi"}));
    EXPECT_TRUE(rec.searches.isEmpty());
}

// One form goes through all the cases, so each pick must replace the region level, list and choice
// left by the pick before it.
TEST_F(SearchFormTest, RightTypePickChoosesTheRegionLevelAndTheFirstRegion)
{
    struct Case {
        QString label;
        QString operation;
        QString firstId;
        QString code;
    };
    const QList<Case> cases{
        {"Hak Guna Usaha", "ambilkabupaten", "K1", "BT2"},
        {"Hak Pakai", "ambildesa", "V1", "BT4"},
        {"Hak Pengelolaan", "ambilkabupaten", "K1", "BT5"},
        {"Wakaf", "ambildesa", "V1", "BT8"},
        {"Hak Milik", "ambildesa", "V1", "BT1"},
    };
    SearchForm form(SearchDialogKind::LandBook, rec.onSearch(), rec.onNotice());
    form.open();
    ASSERT_TRUE(waitUntil([&] { return !form.regions().isEmpty(); }));
    form.setText(SearchInput::Number, "1-10");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        int index = -1;
        // The index is looked up by label, so the table holds whatever the order of
        // landRightTypes().
        for (int i = 0; i < landRightTypes().size(); ++i)
            if (landRightTypes()[i].label == c.label)
                index = i;
        // Emptied before each pick, so that the operations checked below are those of this pick
        // alone.
        service.sent.clear();
        form.pickRightType(index);
        ASSERT_TRUE(waitUntil([&] { return form.chosenRegion() && form.chosenRegion()->id == c.firstId; }));
        ASSERT_EQ(service.operations(), QStringList{c.operation});
        // The filter's name follows from the operation: mid(5) drops "ambil", so "ambilkabupaten"
        // gives "namakabupaten".
        EXPECT_EQ(service.sent[0].query.at(1).first, "nama" + c.operation.mid(5));
        ASSERT_TRUE(form.submit());
        // The land book hands over the region id, the code of the right type and then the number,
        // for example K1, BT2, 1-10.
        EXPECT_EQ(rec.searches.last(), (QStringList{c.firstId, c.code, "1-10"}));
    }
}

TEST_F(SearchFormTest, PickingTheSameTypeAgainDropsTheOfficersRegionChoice)
{
    SearchForm form(SearchDialogKind::LandBook, rec.onSearch(), rec.onNotice());
    form.pickRightType(0);
    ASSERT_TRUE(waitUntil([&] { return form.chosenRegion().has_value(); }));
    // Index 1 is V2 in the default village list, which differs from the V1 that a load chooses by
    // itself. Only so can the second pick of type 0 be seen to reset the choice.
    form.pickRegion(1);
    EXPECT_EQ(form.chosenRegion()->id, "V2");
    form.pickRightType(0);
    ASSERT_TRUE(waitUntil([&] { return form.chosenRegion()->id == "V1"; }));
}

TEST_F(SearchFormTest, OnlyTheLatestLoadFillsTheList)
{
    // The regency answer for the first pick arrives after the village answer for the second.
    service.handler = [](const ApiRequest& r) {
        if (r.operation == "ambilkabupaten")
            return HandlerDocumentService::Reply{200, regionsJson({{"K1", "Kabupaten Utara"}}), 300};
        return HandlerDocumentService::Reply{200, regionsJson({{"V1", "Desa Baru"}}), 10};
    };
    SearchForm form(SearchDialogKind::LandBook, rec.onSearch(), rec.onNotice());
    form.pickRightType(1); // Hak Guna Usaha
    form.pickRightType(3); // Hak Pakai
    ASSERT_TRUE(waitUntil([&] { return form.chosenRegion().has_value(); }));
    // Longer than the 300 ms of the late answer, so it has come in by the time the list is
    // checked. Without this wait the test would pass even if the late answer replaced V1 with K1.
    spin(400);
    ASSERT_EQ(form.regions().size(), 1);
    EXPECT_EQ(form.regions()[0].id, "V1");
    EXPECT_EQ(form.chosenRegion()->id, "V1");
}

TEST_F(SearchFormTest, AnEmptyRegencyListLeavesNoRegionChosen)
{
    service.handler = [](const ApiRequest& r) {
        if (r.operation == "ambilkabupaten")
            return HandlerDocumentService::Reply{200, "[]"};
        return HandlerDocumentService::Reply{200, regionsJson({{"V1", "Desa Baru"}})};
    };
    SearchForm form(SearchDialogKind::LandBook, rec.onSearch(), rec.onNotice());
    form.setText(SearchInput::Number, "5");
    form.pickRightType(0);
    ASSERT_TRUE(waitUntil([&] { return form.chosenRegion().has_value(); }));
    // Connected only after the village load has finished, so the count covers the regency load
    // alone. Reaching 1 shows that an empty answer is announced too, and that the list is empty
    // because the load ended.
    int changes = 0;
    QObject::connect(&form, &SearchForm::regionsChanged, [&] { ++changes; });
    form.pickRightType(1);
    ASSERT_TRUE(waitUntil([&] { return changes == 1; }));
    EXPECT_TRUE(form.regions().isEmpty());
    EXPECT_FALSE(form.chosenRegion());
    // The number and the right type are both set, so the refusal comes from the region that the
    // empty answer took away.
    EXPECT_FALSE(form.submit());
}

TEST_F(SearchFormTest, RegionFailuresTellTheirNoticeAndKeepTheList)
{
    struct Case {
        SearchDialogKind kind;
        HandlerDocumentService::Reply reply;
        std::optional<Notice> notice;
    };
    const Notice expired{NoticeKind::Warning, "Perhatian", "Sessi anda sudah expired, silahkan login kembali"};
    const Notice unreadable{NoticeKind::Failure, "Gagal", "Terjadi kendala di server (jawaban tidak dapat dibaca)"};
    // An expired session (401) and a missing answer are told by the survey dialog as by the
    // others. A 500 or an answer of the wrong shape is told by the other dialogs, while the survey
    // dialog stays silent. Unreadable covers an object in place of the list, a record without its
    // name, and JSON that breaks off.
    const QList<Case> cases{
        {SearchDialogKind::StrataBook, {401, ""}, expired},
        {SearchDialogKind::FloorPlan, {500, ""}, Notice{NoticeKind::Failure, "Gagal", "Terjadi kendala di server (500)"}},
        {SearchDialogKind::SurveyDocument, {500, ""}, std::nullopt},
        {SearchDialogKind::SurveyDocument, {401, ""}, expired},
        {SearchDialogKind::LandBook, {200, "{\"Nama\": \"x\"}"}, unreadable},
        {SearchDialogKind::LandBook, {200, "[{\"WilayahId\": \"1\"}]"}, unreadable},
        {SearchDialogKind::StrataBook, {200, "[{\"WilayahId\": \"1\", \"Nama\""}, unreadable},
        {SearchDialogKind::SurveyDocument, {200, "{}"}, std::nullopt},
        // No answer at all is told as such, whichever dialog asked.
        {SearchDialogKind::LandBook, {200, "", 0, true}, Notice{NoticeKind::Failure, "Gagal", "Terjadi kendala di server (tidak ada jawaban dari server)"}},
        {SearchDialogKind::SurveyDocument, {200, "", 0, true}, Notice{NoticeKind::Failure, "Gagal", "Terjadi kendala di server (tidak ada jawaban dari server)"}},
    };
    for (const Case& c : cases) {
        rec.notices.clear();
        service.sent.clear();
        service.handler = [&](const ApiRequest&) { return c.reply; };
        SearchForm form(c.kind, rec.onSearch(), rec.onNotice());
        form.open();
        ASSERT_TRUE(waitUntil([&] { return service.sent.size() == 1; }));
        // The request is out but its answer takes at least 1 ms more. The extra time lets the
        // answer be handled, so that a missing notice or a missing second request means something.
        spin(30);
        EXPECT_TRUE(form.regions().isEmpty());
        EXPECT_EQ(service.sent.size(), 1); // the survey dialog asks for regencies only after villages
        if (c.notice) {
            ASSERT_EQ(rec.notices.size(), 1);
            EXPECT_EQ(rec.notices[0], *c.notice);
        } else {
            EXPECT_TRUE(rec.notices.isEmpty());
        }
    }
}

TEST_F(SearchFormTest, SurveyDialogOffersVillagesThenRegencies)
{
    SearchForm form(SearchDialogKind::SurveyDocument, rec.onSearch(), rec.onNotice());
    form.open();
    // Two villages and one regency make three; the regencies are added after the villages, which
    // puts K1 at index 2.
    ASSERT_TRUE(waitUntil([&] { return form.regions().size() == 3; }));
    EXPECT_EQ(service.operations(), (QStringList{"ambildesa", "ambilkabupaten"}));
    EXPECT_EQ(service.sent[1].query.at(1), (QPair<QString, QString>{"namakabupaten", ""}));
    EXPECT_EQ(form.regions()[2].id, "K1");
    form.pickRegion(2);
    form.setText(SearchInput::Number, "12");
    form.setText(SearchInput::Year, "abc");
    ASSERT_TRUE(form.submit());
    // The year comes before the number here, and "abc" passes: the form asks that the year be
    // filled, not that it be numeric.
    EXPECT_EQ(rec.searches.last(), (QStringList{"K1", "abc", "12"}));
}

TEST_F(SearchFormTest, SurveyRegency401KeepsTheVillages)
{
    service.handler = [](const ApiRequest& r) {
        if (r.operation == "ambilkabupaten")
            return HandlerDocumentService::Reply{401, ""};
        return HandlerDocumentService::Reply{200, regionsJson({{"V1", "Desa Baru"}})};
    };
    SearchForm form(SearchDialogKind::SurveyDocument, rec.onSearch(), rec.onNotice());
    form.open();
    // The notice comes from the second request, so by then the villages have been loaded and the
    // check shows that they survive the failure.
    ASSERT_TRUE(waitUntil([&] { return !rec.notices.isEmpty(); }));
    EXPECT_EQ(form.regions().size(), 1);
    EXPECT_EQ(rec.notices[0].message, "Sessi anda sudah expired, silahkan login kembali");
}

TEST_F(SearchFormTest, EachDialogChecksItsInputsAndHandsThemOverInItsOrder)
{
    // A row with values expects the search to go ahead with exactly those, in that order. A row
    // without them expects a refusal with the given warning. The region flag says whether the
    // first region is picked before submitting.
    struct Case {
        SearchDialogKind kind;
        bool region;
        QString number, year, nib;
        std::optional<QStringList> values;
        QString warning;
    };
    const QString both = "Wilayah , nomor dan tahun harus diisi";
    const QString nib = "Nib harus diisi";
    // Filled means not empty: a single space is accepted and handed over untrimmed, as in the
    // survey row that gives V1, 24 and a space. The mortgage book and the Nib dialogs search
    // without a region, and the floor plan, survey and mortgage dialogs put the year before the
    // number.
    const QList<Case> cases{
        {SearchDialogKind::StrataBook, true, "1-10", "", "", QStringList{"V1", "1-10"}, ""},
        {SearchDialogKind::StrataBook, false, "1-10", "", "", std::nullopt, "Wilayah dan nomor harus diisi"},
        {SearchDialogKind::StrataBook, true, "", "", "", std::nullopt, "Wilayah dan nomor harus diisi"},
        {SearchDialogKind::FloorPlan, true, "7", "2024", "", QStringList{"V1", "2024", "7"}, ""},
        {SearchDialogKind::FloorPlan, true, "7", "", "", std::nullopt, both},
        {SearchDialogKind::SurveyDocument, true, " ", "24", "", QStringList{"V1", "24", " "}, ""},
        {SearchDialogKind::SurveyDocument, false, "7", "24", "", std::nullopt, both},
        {SearchDialogKind::MortgageBook, false, "33", "2020", "", QStringList{"2020", "33"}, ""},
        {SearchDialogKind::MortgageBook, false, "33", "", "", std::nullopt, "Nomor dan tahun harus diisi"},
        {SearchDialogKind::LandBookNib, false, "", "", "1-10", QStringList{"1-10"}, ""},
        {SearchDialogKind::StrataBookNib, false, "", "", " ", QStringList{" "}, ""},
        {SearchDialogKind::FloorPlanNib, false, "", "", "", std::nullopt, nib},
        {SearchDialogKind::SurveyDocumentNib, false, "", "", "", std::nullopt, nib},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(searchDialogDefinition(c.kind).name.toStdString() + " " + c.number.toStdString());
        rec.searches.clear();
        rec.notices.clear();
        SearchForm form(c.kind, rec.onSearch(), rec.onNotice());
        form.open();
        // Rows without a region need no wait, because opening a dialog chooses none, whether or
        // not its list has arrived.
        if (c.region) {
            ASSERT_TRUE(waitUntil([&] { return !form.regions().isEmpty(); }));
            form.pickRegion(0);
        }
        form.setText(SearchInput::Number, c.number);
        form.setText(SearchInput::Year, c.year);
        form.setText(SearchInput::Nib, c.nib);
        // The return value must agree with the callbacks: true goes with one search and no notice,
        // false with one notice and no search.
        EXPECT_EQ(form.submit(), c.values.has_value());
        if (c.values) {
            ASSERT_EQ(rec.searches.size(), 1);
            EXPECT_EQ(rec.searches[0], *c.values);
            EXPECT_TRUE(rec.notices.isEmpty());
        } else {
            EXPECT_TRUE(rec.searches.isEmpty());
            ASSERT_EQ(rec.notices.size(), 1);
            EXPECT_EQ(rec.notices[0], (Notice{NoticeKind::Warning, "Perhatian", c.warning}));
        }
    }
}

TEST(VillageItemTest, ReadsTheRegionRecord)
{
    // The three records cover an id with trailing spaces, which are cut, a numeric id, which
    // becomes the text "42", and a missing id, which becomes the text "null".
    const QJsonArray answer = QJsonDocument::fromJson(R"([
        {"WilayahId": "abc  ", "Nama": "Desa Kelurahan", "Kode": "01", "TipeWilayah": "DESA"},
        {"WilayahId": 42, "Nama": "Dua"},
        {"Nama": "Tiga", "Kode": null}
    ])").array();
    const QList<VillageItem> items = parseVillageItems(answer);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].id, "abc");
    EXPECT_EQ(items[0].textForm(), "Ds Kel.");
    EXPECT_EQ(items[1].id, "42");
    EXPECT_EQ(items[2].id, "null");
    EXPECT_FALSE(items[2].code);
    // The id is written as the string "null", while the code and type that were null or absent are
    // written as JSON null. The keys are in upper case here, unlike those that are read.
    EXPECT_EQ(encodeVillageItem(items[2]), R"({"WILAYAHID":"null","NAMA":"Tiga","KODE":null,"TIPEWILAYAH":null})");
    // A number is accepted for the id but not for the name or the code; one such record makes the
    // whole parse throw.
    EXPECT_THROW(parseVillageItems(QJsonDocument::fromJson(R"([{"Nama": 5}])").array()), ModelError);
    EXPECT_THROW(parseVillageItems(QJsonDocument::fromJson(R"([{"Nama": "a", "Kode": 1}])").array()), ModelError);
}

} // namespace
