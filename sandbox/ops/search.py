"""Region lists and the document searches of the check pages, answered from data/search.json.

The fixture holds plain ids; every id handed out is enciphered as the service does, and every
id received is deciphered. Members in upper case are answered as they stand; the others
(WILAYAH, JENISHAK, JENIS, NIB, KANTOR, TAHUN as a text) only select rows."""

import json

from ops import op, enc_out, dec_in, fixture

_SELECTORS = ("WILAYAH", "JENISHAK", "JENIS", "NIB", "KANTOR")


def _data():
    return json.loads(fixture("search.json"))


def _office_regions(data, office):
    offices = data["offices"]
    return offices.get(office) or offices[data["defaultOffice"]]


def _regions(req, level):
    data = _data()
    office = dec_in(req.param("kantorid"))
    rows = []
    for region in _office_regions(data, office).get(level, []):
        row = dict(region)
        row["WilayahId"] = enc_out(region["WilayahId"])
        rows.append(row)
    return rows


@op("ambildesa", method="GET")
def ambildesa(req):
    return _regions(req, "desa")


@op("ambilkabupaten", method="GET")
def ambilkabupaten(req):
    return _regions(req, "kabupaten")


def _same_number(typed, stored):
    """A typed number matches with or without its leading zeros; "a-b" matches a range."""
    typed = typed.strip()
    if typed == stored:
        return True
    try:
        if "-" in typed:
            low, high = (int(part) for part in typed.split("-", 1))
            return low <= int(stored.split("/")[0]) <= high
        return int(typed) == int(stored.split("/")[0])
    except ValueError:
        return False


def _answer(rows, id_key):
    out = []
    for row in rows:
        item = {k: v for k, v in row.items() if k not in _SELECTORS}
        item[id_key] = enc_out(row[id_key])
        item["WILAYAHID"] = enc_out(row.get("WILAYAH", row.get("KANTOR", "")))
        out.append(item)
    return out


@op("querybukutanah", method="GET")
def querybukutanah(req):
    region = dec_in(req.param("wilayahId"))
    kind = req.param("jenisHak", "")
    number = req.param("nomorHak", "")
    rows = [r for r in _data()["landBooks"]
            if r["WILAYAH"] == region and r["JENISHAK"] == kind and _same_number(number, r["NOMOR"])]
    return _answer(rows, "DOKUMENHAKID")


@op("querybukutanahhmsrs", method="GET")
def querybukutanahhmsrs(req):
    region = dec_in(req.param("wilayahId"))
    number = req.param("nomorHak", "")
    rows = [r for r in _data()["strataBooks"] if r["WILAYAH"] == region and _same_number(number, r["NOMOR"])]
    return _answer(rows, "DOKUMENHAKID")


@op("querybukutanahbynib", method="GET")
def querybukutanahbynib(req):
    nib = req.param("nib", "").strip()
    books = _data()["strataBooks" if req.param("sarusun") == "1" else "landBooks"]
    return _answer([r for r in books if r["NIB"] == nib], "DOKUMENHAKID")


@op("querybukutanahht", method="GET")
def querybukutanahht(req):
    data = _data()
    office = dec_in(req.param("kantorId"))
    if office not in data["offices"]:
        office = data["defaultOffice"]
    number = req.param("nomorHak", "")
    year = req.param("tahunHak", "").strip()
    rows = [r for r in data["mortgageBooks"]
            if r["KANTOR"] == office and r["TAHUN"] == year and _same_number(number, r["NOMOR"])]
    return _answer(rows, "DOKUMENHTID")


@op("querydokumenpengukuran", method="GET")
def querydokumenpengukuran(req):
    region = dec_in(req.param("wilayahId"))
    kind = req.param("jenisDokumen", "")
    number = req.param("nomorDokumen", "")
    year = req.param("tahunDokumen", "").strip()
    rows = [r for r in _data()["measurementDocuments"]
            if r["WILAYAH"] == region and r["JENIS"] == kind and str(r["TAHUN"]) == year
            and _same_number(number, r["NOMOR"])]
    return _answer(rows, "DOKUMENPENGUKURANID")


@op("querydokumenpengukuranbynib", method="GET")
def querydokumenpengukuranbynib(req):
    nib = req.param("nib", "").strip()
    kind = "GD" if req.param("sarusun") == "1" else ""
    rows = [r for r in _data()["measurementDocuments"] if r["NIB"] == nib and r["JENIS"] == kind]
    return _answer(rows, "DOKUMENPENGUKURANID")
