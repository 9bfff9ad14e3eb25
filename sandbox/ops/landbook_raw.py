"""The raw records of land-book register entries ("getrawdata" + type word), the owners of a
land right ("getrawpemilik"), the wakifs of a waqf book ("getrawwakif") and the
electronic-certificate step ("getesertipikatstep").

An entry's answer is data/landbook_raw/<operation>/<plain entry id>.json when that file
exists, else data/landbook_raw/<operation>.json, else an empty record {}; the owners of an owner
id likewise data/landbook_raw/getrawpemilik/<plain owner id>.json, else getrawpemilik.json. The entry id is
deciphered as the service would (a twice-encoded id still deciphers); an id that does not
decipher is answered 400. The ids in an answer (entries, the entries a relation points at, book
records, rights documents, mortgage rights and their holders) are stored plain and enciphered on the way out, as the detail's.
"""

import json

from ops import op, json_reply, dec_in, fixture, Reply
from ops.landbook import _enciphered

# Members of a raw record that hold identifiers the service issued.
_RAW_ID_KEYS = {"CATATANID", "REFERENSI", "BUKUTANAHHATID", "DOKUMENHAKID", "PEMILIKID",
                "PEMILIKBERSAMAID", "HAKTANGGUNGANID"}

# The operations of the land-book entry rules.
RAW_DATA_OPERATIONS = (
    "getrawdatapengecekan", "getrawdataskpt", "getrawdatajualbeli",
    "getrawdataperjanjianpengikatanjualbeli", "getrawdataperjanjianumum", "getrawdatawaris",
    "getrawdatatukarmenukar", "getrawdatahibah", "getrawdatamerger", "getrawdatapeleburanpersero",
    "getrawdatainbreng", "getrawdatapembagianhakbersama", "getrawdatalelang",
    "getrawdatapemisahankorporasi", "getrawdataputusanpengadilan", "getrawdatagantinadzir",
    "getrawdatapengampunanpajakhibah", "getrawdatapengampunanpajakjualbeli",
    "getrawdatapengampunanpajaktukarmenukar", "getrawdatapengampunanpajak",
    "getrawdatapengampunanpajaknominee", "getrawdatapengampunanpajakdibawahtangan",
    "getrawdatapengampunanpajakahliwaris", "getrawdatahaktanggungan", "getrawdatacessie",
    "getrawdatasubrogasi", "getrawdatamergerht", "getrawdatagantinamaht", "getrawdataroya",
    "getrawdataperubahandataht", "getrawdatapewarisanht", "getrawdatapemecahan",
    "getrawdatapemisahan", "getrawdatapenggabungan", "getrawdatahmsrs", "getrawdatawakaf",
    "getrawdatahakdiatashak", "getrawdatapendaftaranhakdiatashak",
    "getrawdatapemberianhakdiatashak", "getrawdataperpanjanganhak",
    "getrawdataperpanjanganhaklanjutan", "getrawdataperpanjanganhakbersama",
    "getrawdatapembaruanhak", "getrawdatapembaruanhaklanjutan", "getrawdatapembaruanhakbersama",
    "getrawdatapenurunanhak", "getrawdatapeningkatanhak", "getrawdatagantidesa",
    "getrawdatablokir", "getrawdatablokirkementerian", "getrawdatacabutblokir", "getrawdatasita",
    "getrawdatacabutsita", "getrawdatastatusquo", "getrawdatagantiblanko",
    "getrawdatapembatalangantiblanko", "getrawdatagantiblankoht", "getrawdataIPPT",
    "getrawdatapelepasansebagian", "getrawdatapembatalansertipikat", "getrawdatapenghapusanhak",
    "getrawdatapenghapusanhakdiatashak", "getrawdatapemulihanhak", "getrawdatapembatalanperalihan",
    "getrawdataralatnama", "getrawdatagantinama", "getrawdatacatatanperkara",
    "getrawdatabphtbterhutang", "getrawdatapelunasanbphtbterhutang",
    "getrawdatapenetapantanahterlantar",
)


# Plain entry and owner ids whose record the service fails to hand out (500), for a sample book
# that shows a fetch failure.
FAILING_IDS = set()

_FAILED = b'{"message":"Internal Server Error"}'


def _answer_of(name, default):
    data = fixture("landbook_raw/" + name)
    return json.loads(data.decode("utf-8")) if data is not None else default


def _raw_data(operation):
    def handle(req):
        plain = dec_in(req.param("catatanid"))
        if plain in FAILING_IDS:
            return Reply(500, _FAILED)
        per_entry = fixture("landbook_raw/%s/%s.json" % (operation, plain))
        if per_entry is not None:
            return json_reply(_enciphered(json.loads(per_entry.decode("utf-8")), _RAW_ID_KEYS))
        return json_reply(_answer_of(operation + ".json", {}))
    return handle


for _operation in RAW_DATA_OPERATIONS:
    op(_operation, method="GET", family="document")(_raw_data(_operation))


@op("getrawpemilik", method="GET", family="document")
def getrawpemilik(req):
    # Either id may be empty (a right with only a joint owner); a given one must decipher. The
    # owners of a given owner id are data/landbook_raw/getrawpemilik/<plain id>.json when that
    # file exists.
    plain = {}
    for name in ("pemilikid", "pemilikbersamaid"):
        if req.param(name):
            plain[name] = dec_in(req.param(name))
    if plain.get("pemilikid") in FAILING_IDS:
        return Reply(500, _FAILED)
    if "pemilikid" in plain:
        per_owner = fixture("landbook_raw/getrawpemilik/%s.json" % plain["pemilikid"])
        if per_owner is not None:
            return json_reply(json.loads(per_owner.decode("utf-8")))
    return json_reply(_answer_of("getrawpemilik.json", []))


# Books whose electronic certificate is already signed.
_SIGNED_BOOKS = {"BT-3201-0030"}


@op("getesertipikatstep", method="GET", family="document")
def getesertipikatstep(req):
    return "TTE" if dec_in(req.param("dokumenid")) in _SIGNED_BOOKS else "Mulai"


@op("getrawwakif", method="GET", family="document")
def getrawwakif(req):
    # The wakifs of a book's rights document: data/landbook_raw/getrawwakif/<plain id>.json,
    # none for a book without that file.
    book_id = dec_in(req.param("dokumenid"))
    return json_reply(_answer_of("getrawwakif/%s.json" % book_id, []))
