"""The land-book check: repair gate, raw detail, electronic flag, measurement-document picture
(drawn from the document asked for), opening a book for revision and the validation report,
answered from data/landbook/.

A book's detail lives in data/landbook/<DOKUMENHAKID>.json with plain ids; the ids are
enciphered on the way out as the service hands them out, so the application can send them
back deciphered and enciphered again. Books named in data/search.json without a detail file
answer 404 to the detail request."""

import json

from ops import op, on_reset, BadRequest, Reply, dec_in, enc_out, fixture, pictures, state, state_lock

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
    document = next((d for d in docs if d["DOKUMENPENGUKURANID"] == survey_id and d.get("PUNYAGAMBAR") == "1"), None)
    if document is None:
        return Reply(404, b'{"message":"gambar tidak ditemukan"}')
    return Reply(200, pictures.book_picture(document, detail), "image/png")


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
    if not all(isinstance(f, dict) for f in findings):
        raise BadRequest("finding is not an object")
    return Reply(200, _pdf(report_lines("LAPORAN VALIDASI BUKU TANAH", findings)), "application/pdf")


# Widths of the printable ASCII characters of the PDFs' Helvetica, in thousandths of the size.
_WIDTHS = [
    278, 278, 355, 556, 556, 889, 667, 222, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667, 611, 778,
    722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278,
    278, 278, 469, 556, 222, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584]

_LEFT, _RIGHT = 50, 545


def text_width(text, size):
    return sum(_WIDTHS[ord(c) - 32] if 32 <= ord(c) < 127 else 556 for c in text) * size / 1000


def wrapped(text, size, width):
    """The text in lines no wider than width points, broken between words (a word longer than a
    line is broken where it must)."""
    lines = []
    for paragraph in str(text).split("\n"):
        line = ""
        for word in paragraph.split(" "):
            candidate = word if not line else line + " " + word
            if text_width(candidate, size) <= width:
                line = candidate
                continue
            if line:
                lines.append(line)
            while text_width(word, size) > width:
                cut = len(word)
                while cut > 1 and text_width(word[:cut], size) > width:
                    cut -= 1
                lines.append(word[:cut])
                word = word[cut:]
            line = word
        lines.append(line)
    return lines


def report_lines(title, findings):
    """A validation report: the counts, then one row per finding in three columns (sequence,
    mark, message), the message wrapped inside its own column."""
    passed = sum(1 for f in findings if f.get("STATUS") is True)
    lines = [(title, 16), ("", 10), (f"Jumlah item dievaluasi: {len(findings)}", 11),
             (f"Item valid: {passed}", 11), ("", 10),
             ([(_LEFT, "No."), (_LEFT + 30, "Status"), (_LEFT + 100, "Keterangan")], 9), ("", 4)]
    for f in findings:
        sequence = str(f.get("SEQUENCE", 0))
        mark = "VALID" if f.get("STATUS") is True else "TIDAK VALID"
        message = wrapped(f"{f.get('CATEGORY', '')}: {f.get('RESULT', '')}", 9, _RIGHT - _LEFT - 100)
        lines.append(([(_LEFT + 20 - text_width(sequence, 9), sequence), (_LEFT + 30, mark),
                       (_LEFT + 100, message[0])], 9))
        lines += [([(_LEFT + 100, more)], 9) for more in message[1:]]
    return lines


def _pdf(lines):
    """A plain A4 PDF, as many pages as needed. A line is (text, size), wrapped at the right
    margin, or (cells, size) with cells a list of (x, text) set on one baseline."""
    rows = []
    for text, size in lines:
        if isinstance(text, str):
            rows += [([(_LEFT, part)], size) for part in wrapped(text, size, _RIGHT - _LEFT)]
        else:
            rows.append((text, size))
    pages, y = [[]], 800
    for cells, size in rows:
        if y - size < 40:
            pages.append([])
            y = 800
        pages[-1].append((cells, size, y))
        y -= size + 4
    objects = [b"<< /Type /Catalog /Pages 2 0 R >>", None,
               b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"]
    kids = []
    for page in pages:
        stream = [b"BT"]
        for cells, size, y in page:
            for x, text in cells:
                escaped = text.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")
                stream.append(b"/F1 %d Tf 1 0 0 1 %.1f %d Tm (%s) Tj"
                              % (size, x, y, escaped.encode("cp1252", "replace")))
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
