"""The check-result operations of the survey-document and floor-plan pages: the validation
report ("createkelengkapansu", "createkelengkapangd") and score ("savekelengkapansu"), the
draft ("getdraftsu", "saveDraftsu") and the conformity statement ("createkesesuaiansu",
"savekesesuaiansu"). The draft and the statement travel as multipart forms of two parts,
"content" (JSON text) and "file", checked by name, order and file name as the service reads
them; the ids in a body are those the detail handed out (enciphered, sent back as they came).
A saved draft or statement keeps its version block as a stored version, and the two saves
answer with a text. The saves of the documents in _CONFLICTED answer 409 with a text."""

import json

from ops import op, BadRequest, Reply
from ops.landbook import _pdf, report_lines
from ops.measurement import measurement_detail
from ops.results import _blocks, _keep, _parts, _score_body, statement_fields
from ops.stored import _issued_plain, keep_version

_PNG = b"\x89PNG\r\n\x1a\n"

# Documents whose saves the service refuses with 409: another officer's save of the same
# version is under way.
_CONFLICTED = {"SU-3201-0409"}
_CONFLICT_TEXT = "Dokumen ini sedang disimpan oleh pengguna lain. Silahkan coba beberapa saat lagi"

# The editions of each kind and the "dokumen" of its blocks: the draft request, then the saves.
_KINDS = {
    "su": ("rawSuratUkur", "SURATUKURID", "Surat Ukur", "Surat Ukur"),
    "gd": ("rawGambarDenah", "GAMBARDENAHID", "GambarDenah", "Gambar Denah"),
}


def _document(issued, kinds=("su", "gd")):
    """The plain id and detail of a measurement document named by its issued id, and its kind."""
    plain = _issued_plain(issued) if isinstance(issued, str) else None
    detail = measurement_detail(plain) if plain else None
    for kind in kinds:
        if detail is not None and _KINDS[kind][0] in detail:
            return plain, detail, kind
    raise BadRequest("unknown measurement document")


def _edition_of(issued):
    """The document and kind of an edition named by its issued id."""
    plain = _issued_plain(issued) if isinstance(issued, str) else None
    if not plain or "-E" not in plain:
        raise BadRequest("unknown edition")
    document = plain.rsplit("-E", 1)[0]
    detail = measurement_detail(document)
    for kind, (editions, key, _, _) in _KINDS.items():
        if detail is not None and any(e.get(key) == plain for e in detail.get(editions, [])):
            return document, kind
    raise BadRequest("unknown edition")


def _content(part):
    if part["filename"] is not None:
        raise BadRequest("content is a text field")
    try:
        return json.loads(part["data"].decode("utf-8"))
    except (UnicodeDecodeError, json.JSONDecodeError) as e:
        raise BadRequest("content is not JSON") from e


def _file(part, name, signature):
    if part["filename"] != name or not part["data"].startswith(signature):
        raise BadRequest("the file part is " + name)
    return part["data"]


def _block(value, use, suffix):
    """The one version block of a list: its edition of its document, its kind's "dokumen" for
    the use ("draft" or "save") and the "versi" suffix the use sends (None: either)."""
    block = _blocks(value)
    document, _, kind = _document(block["group_id"])
    if _edition_of(block["id"]) != (document, kind):
        raise BadRequest("the block's id is not an edition of its document")
    if block["dokumen"] != _KINDS[kind][2 if use == "draft" else 3]:
        raise BadRequest("dokumen of the wrong kind")
    if (suffix and not block["versi"].endswith(suffix)) or not block["versi"].split(".")[0].isdigit():
        raise BadRequest("versi of the wrong form")
    return document, kind, block


def _pdf_reply(lines):
    return Reply(200, _pdf(lines), "application/pdf")


def _report(req, kind):
    body = _score_body(req)
    _document(body["ID"], (kind,))
    title = "LAPORAN VALIDASI SURAT UKUR" if kind == "su" else "LAPORAN VALIDASI GAMBAR DENAH"
    return _pdf_reply(report_lines(title, body["INFOKELENGKAPAN"]))


@op("createkelengkapansu", method="POST")
def createkelengkapansu(req):
    return _report(req, "su")


@op("createkelengkapangd", method="POST")
def createkelengkapangd(req):
    return _report(req, "gd")


@op("savekelengkapansu", method="POST")
def savekelengkapansu(req):
    body = _score_body(req)
    document, _, _ = _document(body["ID"])
    _keep("score", {"document": document, "findings": len(body["INFOKELENGKAPAN"])})
    return {"status": True, "message": "Skor validasi disimpan"}


def _saved(document, what, text):
    if document in _CONFLICTED:
        return Reply(409, _CONFLICT_TEXT, "text/plain; charset=utf-8")
    _keep(what["kind"], dict(what, document=document))
    return Reply(200, text, "text/plain; charset=utf-8")


@op("getdraftsu", method="POST")
def getdraftsu(req):
    parts = _parts(req, ["content", "file"])
    picture = _file(parts["file"], "peta.png", _PNG)
    document, kind, block = _block(_content(parts["content"]), "draft", ".1")
    title = "DRAFT SURAT UKUR ELEKTRONIK" if kind == "su" else "DRAFT GAMBAR DENAH ELEKTRONIK"
    header = block["konten"].get("rawDokumenPengukuran") or {}
    return _pdf_reply([(title, 16), ("", 10),
                       (f"{block['dokumen']} nomor {header.get('NOMORLENGKAP', '-')}", 11),
                       (f"Versi {block['versi']}", 11), (f"Gambar: {len(picture)} byte", 11)])


@op("saveDraftsu", method="POST")
def savedraftsu(req):
    parts = _parts(req, ["content", "file"])
    draft = _file(parts["file"], "draft.pdf", b"%PDF-")
    document, kind, block = _block(_content(parts["content"]), "save", None)
    if document not in _CONFLICTED:
        keep_version(block)
    return _saved(document, {"kind": "draft", "versi": block["versi"], "bytes": len(draft)},
                  "Surat ukur berhasil disimpan dengan versi " + block["versi"]
                  if kind == "su" else "Gambar denah berhasil disimpan")


@op("createkesesuaiansu", method="POST")
def createkesesuaiansu(req):
    parts = _parts(req, ["content", "file"])
    _file(parts["file"], "peta.png", _PNG)
    body = statement_fields(_content(parts["content"]), False)
    _, kind = _edition_of(body["ID"])
    title = "SURAT PERNYATAAN KESESUAIAN DATA " + ("SURAT UKUR" if kind == "su" else "GAMBAR DENAH")
    lines = [(title, 14), ("", 10), (f"Jumlah keterangan: {len(body['INFOKESESUAIAN'])}", 11), ("", 10)]
    for r in body["INFOKESESUAIAN"]:
        for text in str(r["KETERANGAN"]).split("\n")[:30]:
            lines.append((text, 9))
    return _pdf_reply(lines)


@op("savekesesuaiansu", method="POST")
def savekesesuaiansu(req):
    parts = _parts(req, ["content", "file"])
    # The service takes the map image under this name.
    _file(parts["file"], "kesesuaian.pdf", _PNG)
    body = statement_fields(_content(parts["content"]), True)
    document, kind, block = _block(body["BLOKDATA"], "save", ".0")
    if _document(body["ID"])[0] != document:
        raise BadRequest("ID is not the block's document")
    if document not in _CONFLICTED:
        keep_version(block)
    return _saved(document, {"kind": "statement", "remarks": len(body["INFOKESESUAIAN"]), "versi": block["versi"]},
                  "Surat pernyataan kesesuaian data surat ukur berhasil disimpan"
                  if kind == "su" else "Surat pernyataan kesesuaian data berhasil disimpan")
