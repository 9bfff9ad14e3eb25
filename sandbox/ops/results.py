"""The check-result operations of the check pages: the validation score, the conformity
statement, the draft, the scan upload and the print permission. Every PDF that comes back is a
real A4 PDF naming what it was made from; every save checks the body's form the way the
service reads it and keeps what it received in the handlers' state."""

import json

from ops import op, on_reset, BadRequest, Reply, dec_in, state, state_lock
from ops.landbook import _pdf
from ops.stored import keep_version


@on_reset
def _seed():
    with state_lock:
        state["results_saved"] = []


def _keep(kind, what):
    with state_lock:
        state["results_saved"].append({"kind": kind, **what})


def _pdf_reply(lines):
    return Reply(200, _pdf(lines), "application/pdf")


def _score_body(req):
    body = req.json()
    if not isinstance(body, dict) or list(body.keys()) != ["ID", "INFOKELENGKAPAN"] \
            or not isinstance(body["ID"], str) or not isinstance(body["INFOKELENGKAPAN"], list):
        raise BadRequest("ID and INFOKELENGKAPAN required, in that order")
    for f in body["INFOKELENGKAPAN"]:
        if not isinstance(f, dict) or list(f.keys()) != ["RESULT", "CATEGORY", "STATUS", "SEQUENCE"]:
            raise BadRequest("finding of the wrong form")
    return body


@op("savekelengkapanbt", method="POST")
def savekelengkapanbt(req):
    body = _score_body(req)
    _keep("score", {"findings": len(body["INFOKELENGKAPAN"])})
    return {"status": True, "message": "Skor validasi disimpan"}


def _blocks(value):
    if not isinstance(value, list) or len(value) != 1:
        raise BadRequest("a list of one version block required")
    block = value[0]
    if not isinstance(block, dict) or list(block.keys()) != ["dokumen", "konten", "id", "versi", "group_id"] \
            or not isinstance(block["konten"], dict) or not isinstance(block["versi"], str):
        raise BadRequest("version block of the wrong form")
    return block


def _statement_body(req, saved):
    return statement_fields(req.json(), saved)


def statement_fields(body, saved):
    """A conformity statement as the service reads it; BLOKDATA one block when saved, else null."""
    if not isinstance(body, dict) or list(body.keys()) != ["ID", "INFOKESESUAIAN", "BLOKDATA"] \
            or not isinstance(body["ID"], str) or not isinstance(body["INFOKESESUAIAN"], list):
        raise BadRequest("ID, INFOKESESUAIAN and BLOKDATA required, in that order")
    for r in body["INFOKESESUAIAN"]:
        if not isinstance(r, dict) or list(r.keys()) != ["INDEX", "KETERANGAN"] or not isinstance(r["INDEX"], int):
            raise BadRequest("remark of the wrong form")
    if saved:
        _blocks(body["BLOKDATA"])
    elif body["BLOKDATA"] is not None:
        raise BadRequest("BLOKDATA must be null when only the statement is made")
    return body


def _statement_pdf(body, title):
    lines = [(title, 14), ("", 10), (f"Jumlah catatan yang dinyatakan sesuai: {len(body['INFOKESESUAIAN'])}", 11),
             ("", 10)]
    for r in body["INFOKESESUAIAN"]:
        text = str(r["KETERANGAN"]).split("\n")
        lines.append((f"Catatan {r['INDEX']}: {text[0]}", 9))
        for more in text[1:4]:
            lines.append(("      " + more, 9))
    return _pdf_reply(lines)


@op("createkesesuaianbt", method="POST")
def createkesesuaianbt(req):
    return _statement_pdf(_statement_body(req, False), "SURAT PERNYATAAN KESESUAIAN DATA BUKU TANAH")


@op("createkesesuaianbtht", method="POST")
def createkesesuaianbtht(req):
    return _statement_pdf(_statement_body(req, False), "SURAT PERNYATAAN KESESUAIAN DATA HAK TANGGUNGAN")


@op("savekesesuaianbt", method="POST")
def savekesesuaianbt(req):
    body = _statement_body(req, True)
    block = body["BLOKDATA"][0]
    keep_version(block)
    _keep("statement", {"remarks": len(body["INFOKESESUAIAN"]), "versi": block["versi"]})
    return {"status": True, "message": "Surat pernyataan disimpan"}


def _parts(req, names):
    parts = req.multipart()
    if [p["name"] for p in parts] != names:
        raise BadRequest("parts " + ", ".join(names) + " required, in that order")
    return {p["name"]: p for p in parts}


def _content(part):
    if part["filename"] is not None:
        raise BadRequest("content is a text field")
    try:
        return _blocks(json.loads(part["data"].decode("utf-8")))
    except (UnicodeDecodeError, json.JSONDecodeError) as e:
        raise BadRequest("content is not JSON") from e


def _draft_pdf(block, picture):
    doc = block["konten"].get("rawDokumenHak") or {}
    entries = block["konten"].get("rawCatatan") or []
    lines = [("DRAFT BUKU TANAH ELEKTRONIK", 16), ("", 10),
             (f"{block['dokumen']} nomor {doc.get('NOMOR', '-')}, {doc.get('NAMAWILAYAH', '-')}", 11),
             (f"Versi {block['versi']}, {len(entries)} catatan pendaftaran", 11),
             (f"Gambar bidang: {len(picture)} byte" if picture else "Gambar bidang: tidak ada", 11)]
    for e in entries[:40]:
        lines.append((f"{e.get('URUTAN', '-'):>3}  {e.get('TIPE', '')}", 9))
    return _pdf_reply(lines)


@op("getDraft", method="POST")
def getdraft(req):
    parts = _parts(req, ["content", "file"])
    if parts["file"]["filename"] != "peta.png":
        raise BadRequest("the map image is peta.png")
    return _draft_pdf(_content(parts["content"]), parts["file"]["data"])


@op("saveDraft", method="POST")
def savedraft(req):
    parts = _parts(req, ["content", "file"])
    block = _content(parts["content"])
    if parts["file"]["filename"] != "draft.pdf" or not parts["file"]["data"].startswith(b"%PDF-"):
        raise BadRequest("the draft is draft.pdf, a PDF")
    keep_version(block)
    _keep("draft", {"versi": block["versi"], "bytes": len(parts["file"]["data"])})
    return {"status": True, "message": "Draft disimpan"}


@op("getDraftBTHT", method="POST")
def getdraftbtht(req):
    return _draft_pdf(_blocks(req.json()), b"")


@op("saveDraftBTHT", method="POST")
def savedraftbtht(req):
    block = _blocks(req.json())
    _keep("draft", {"versi": block["versi"], "bytes": 0})
    return {"status": True, "message": "Draft disimpan"}


@op("storedokumenanalog", method="POST")
def storedokumenanalog(req):
    parts = _parts(req, ["file", "dokumenid", "tipe"])
    scan = parts["file"]
    if scan["filename"] != "analog.pdf" or not scan["data"].startswith(b"%PDF-"):
        raise BadRequest("the scan is analog.pdf, a PDF")
    document = dec_in(parts["dokumenid"]["data"].decode("ascii", "replace"))
    tipe = parts["tipe"]["data"].decode("ascii", "replace")
    if tipe not in ("BT", "SU"):
        raise BadRequest("unknown document type")
    _keep("scan", {"document": document, "tipe": tipe, "bytes": len(scan["data"])})
    return {"status": True, "message": "Dokumen analog disimpan"}


@op("getstatuscetak", method="GET")
def getstatuscetak(req):
    dec_in(req.param("catatanid"))
    serial = req.param("nomorblanko")
    if serial is None:
        raise BadRequest("nomorblanko required")
    if not serial:
        return {"status": False, "message": "Nomor seri blanko belum diisi"}
    return {"status": True, "message": "Buku tanah dapat dicetak"}
