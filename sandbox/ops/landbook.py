"""The land-book check: repair gate, raw detail, electronic flag, measurement-document picture,
opening a book for revision and the validation report, answered from data/landbook/.

A book's detail lives in data/landbook/<DOKUMENHAKID>.json with plain ids; the ids are
enciphered on the way out as the service hands them out, so the application can send them
back deciphered and enciphered again. Books named in data/search.json without a detail file
answer 404 to the detail request."""

import json

from ops import op, on_reset, BadRequest, Reply, dec_in, enc_out, fixture, state, state_lock

# Members that hold identifiers the service issued; every other member goes out as stored.
_ID_KEYS = {
    "CATATANID", "DOKUMENHAKID", "BUKUTANAHHATID", "PERSILID", "DOKUMENPENGUKURANID",
    "HAKATASTANAHID", "PEMILIKID", "PEMILIKBERSAMAID", "DIDOKUMENID", "DOKUMENID",
    "PERJANJIANHAKATASTANAHID",
}

# Books the service reports as under repair from the start.
_UNDER_REPAIR = {"BT-3201-0004"}


@on_reset
def _seed():
    with state_lock:
        state["landbook_opened"] = set()


def _enciphered(value, keys=_ID_KEYS):
    if isinstance(value, dict):
        return {k: (enc_out(v) if k in keys and isinstance(v, str) else _enciphered(v, keys))
                for k, v in value.items()}
    if isinstance(value, list):
        return [_enciphered(v, keys) for v in value]
    return value


def twice_encoded_detail(req, detail_of, keys):
    """The answer of a book's raw detail whose "dokumenid" travels percent-encoded twice:
    decoded once it still holds its escapes, never a bare "+", "/" or "=" of its Base64 text.
    detail_of(plain id) gives the stored detail or None (404); its ids go out enciphered."""
    issued = req.param("dokumenid")
    if issued is None or any(c in issued for c in "+/="):
        raise BadRequest("dokumenid must be encoded twice")
    detail = detail_of(dec_in(issued))
    if detail is None:
        return Reply(404, b'{"message":"dokumen tidak ditemukan"}')
    return _enciphered(detail, keys)


def _search_row(book_id):
    # Strata-title books take the same repair gate, electronic flag and revision.
    rows = json.loads(fixture("search.json"))
    for row in rows["landBooks"] + rows["strataBooks"]:
        if row["DOKUMENHAKID"] == book_id:
            return row
    # Mortgage books take them too.
    for row in rows["mortgageBooks"]:
        if row["DOKUMENHTID"] == book_id:
            return row
    return None


def _detail(book_id):
    if "/" in book_id or book_id.startswith("."):
        raise BadRequest("unexpected identifier")
    data = fixture("landbook/" + book_id + ".json")
    if data is None and book_id.startswith("SRS-"):
        data = fixture("strata/" + book_id + ".json")
    return json.loads(data) if data is not None else None


@op("getstatusperbaikandokumen", method="GET")
def getstatusperbaikandokumen(req):
    book_id = dec_in(req.param("dokumenid"))
    if _search_row(book_id) is None:
        return Reply(404, b'{"message":"dokumen tidak ditemukan"}')
    with state_lock:
        return book_id in _UNDER_REPAIR or book_id in state["landbook_opened"]


@op("getrawdetailbt", method="GET")
def getrawdetailbt(req):
    detail = _detail(dec_in(req.param("dokumenid")))
    if detail is None:
        return Reply(404, b'{"message":"dokumen tidak ditemukan"}')
    return _enciphered(detail)


@op("getstatusdokumenelektronik", method="GET")
def getstatusdokumenelektronik(req):
    if req.param("tipe") != "BT":
        raise BadRequest("unknown document type")
    row = _search_row(dec_in(req.param("dokumenid")))
    if row is None:
        return Reply(404, b'{"message":"dokumen tidak ditemukan"}')
    return row.get("STATUSPROSES") == "Elektronik"


@op("viewgambar", method="GET")
def viewgambar(req):
    survey_id = dec_in(req.param("dokumenid"))
    book_id = survey_id.rsplit("-SU-", 1)[0]
    detail = _detail(book_id) if "-SU-" in survey_id else None
    docs = (detail or {}).get("rawDokumenPengukuran") or []
    if not any(d["DOKUMENPENGUKURANID"] == survey_id and d.get("PUNYAGAMBAR") == "1" for d in docs):
        return Reply(404, b'{"message":"gambar tidak ditemukan"}')
    return Reply(200, fixture("landbook/gambar-su.png"), "image/png")


@op("openedit", method="POST")
def openedit(req):
    body = req.json()
    if not isinstance(body, dict) or not isinstance(body.get("dokumenid"), str):
        raise BadRequest("dokumenid missing")
    book_id = dec_in(body["dokumenid"])
    if _search_row(book_id) is None:
        return Reply(404, b'{"message":"dokumen tidak ditemukan"}')
    with state_lock:
        state["landbook_opened"].add(book_id)
    return {"status": True, "message": "Buku tanah dibuka untuk perbaikan"}


@op("createkelengkapanbt", method="POST")
def createkelengkapanbt(req):
    body = req.json()
    if not isinstance(body, dict) or not isinstance(body.get("ID"), str) \
            or not isinstance(body.get("INFOKELENGKAPAN"), list):
        raise BadRequest("ID and INFOKELENGKAPAN required")
    findings = body["INFOKELENGKAPAN"]
    passed = sum(1 for f in findings if isinstance(f, dict) and f.get("STATUS") is True)
    lines = [("LAPORAN VALIDASI BUKU TANAH", 16), ("", 10),
             (f"Jumlah item dievaluasi: {len(findings)}", 11), (f"Item valid: {passed}", 11), ("", 10)]
    for f in findings:
        if not isinstance(f, dict):
            raise BadRequest("finding is not an object")
        mark = "VALID" if f.get("STATUS") is True else "TIDAK VALID"
        text = f"{f.get('SEQUENCE', 0):>3}  {mark:<11}  {f.get('CATEGORY', '')}: {f.get('RESULT', '')}"
        lines.append((text[:110], 9))
    return Reply(200, _pdf(lines), "application/pdf")


def _pdf(lines):
    """A plain A4 PDF with one text line per entry, as many pages as needed."""
    per_page = 60
    pages = [lines[i:i + per_page] for i in range(0, max(len(lines), 1), per_page)]
    objects = [b"<< /Type /Catalog /Pages 2 0 R >>", None,
               b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"]
    kids = []
    for page in pages:
        stream = [b"BT"]
        y = 800
        for text, size in page:
            escaped = text.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")
            stream.append(b"/F1 %d Tf 1 0 0 1 50 %d Tm (%s) Tj" % (size, y, escaped.encode("cp1252", "replace")))
            y -= size + 4
        stream.append(b"ET")
        content = b"\n".join(stream)
        objects.append(b"<< /Length %d >>\nstream\n%s\nendstream" % (len(content), content))
        objects.append(b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] "
                       b"/Resources << /Font << /F1 3 0 R >> >> /Contents %d 0 R >>" % (len(objects)))
        kids.append(len(objects))
    objects[1] = b"<< /Type /Pages /Kids [%s] /Count %d >>" % (
        b" ".join(b"%d 0 R" % k for k in kids), len(kids))
    out = bytearray(b"%PDF-1.4\n")
    offsets = []
    for number, body in enumerate(objects, start=1):
        offsets.append(len(out))
        out += b"%d 0 obj\n%s\nendobj\n" % (number, body)
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        out += b"%010d 00000 n \n" % offset
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    return bytes(out)
