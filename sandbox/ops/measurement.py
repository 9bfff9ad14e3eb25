"""Measurement documents and floor plans: the raw details "getrawdetailsuratukurdraft" and
"getrawdetailGambarDenah", the step of an edition "getesuratukurstep" and "openeditsu",
answered from data/measurement/<DOKUMENPENGUKURANID>.json with plain ids, enciphered on the way
out. The repair gate, the electronic flag ("SU" / "GD") and "viewgambar" are shared with the
land-book operations: for a measurement document they are answered here, for anything else by
the land-book handlers. Stored versions of kind "Surat Ukur" are the land-book stored versions."""

import json

from ops import pictures, stored
from ops import _handlers, on_reset, op, BadRequest, Reply, dec_in, enc_out, fixture, state, state_lock

_ID_KEYS = {"DOKUMENPENGUKURANID", "SURATUKURID", "GAMBARDENAHID", "PERSILID", "UNITRUMAHSUSUNID"}

# Step of each edition; editions not named are "Mulai". SU-3201-0003 is signed and has stored
# versions in data/stored/.
_STEPS = {"SU-3201-0003-E1": "TTE"}

# Electronic by its flag while its search row is not yet in the electronic process: such a
# document takes the conformity statement ("Simpan") instead of the draft.
_ELECTRONIC_BEFORE_ITS_ROW = {"SU-3201-0005"}

stored._KINDS.add("Surat Ukur")


@on_reset
def _seed():
    with state_lock:
        state["measurement_opened"] = set()


def _enciphered(value):
    if isinstance(value, dict):
        return {k: (enc_out(v) if k in _ID_KEYS and isinstance(v, str) else _enciphered(v)) for k, v in value.items()}
    if isinstance(value, list):
        return [_enciphered(v) for v in value]
    return value


def measurement_detail(document_id):
    if "/" in document_id or document_id.startswith("."):
        raise BadRequest("unexpected identifier")
    data = fixture("measurement/" + document_id + ".json")
    return json.loads(data) if data is not None else None


def _twice_encoded(req):
    issued = req.param("dokumenid")
    if issued is None or any(c in issued for c in "+/="):
        raise BadRequest("dokumenid must be encoded twice")
    return dec_in(issued)


def _detail_op(name, editions_key):
    @op(name, method="GET")
    def handler(req):
        detail = measurement_detail(_twice_encoded(req))
        if detail is None or editions_key not in detail:
            return Reply(404, b'{"message":"dokumen tidak ditemukan"}')
        return _enciphered(detail)
    return handler


_detail_op("getrawdetailsuratukurdraft", "rawSuratUkur")
_detail_op("getrawdetailGambarDenah", "rawGambarDenah")


def _edition(edition_id):
    document_id = edition_id.rsplit("-E", 1)[0]
    detail = measurement_detail(document_id) if "-E" in edition_id else None
    for key in ("rawSuratUkur", "rawGambarDenah"):
        for e in (detail or {}).get(key, []):
            if e.get("SURATUKURID", e.get("GAMBARDENAHID")) == edition_id:
                return e
    return None


@op("getesuratukurstep", method="GET")
def getesuratukurstep(req):
    edition_id = dec_in(req.param("dokumenid"))
    if _edition(edition_id) is None:
        return Reply(404, b'{"message":"edisi tidak ditemukan"}')
    return _STEPS.get(edition_id, "Mulai")


@op("openeditsu", method="POST")
def openeditsu(req):
    body = req.json()
    if not isinstance(body, dict) or not isinstance(body.get("dokumenid"), str):
        raise BadRequest("dokumenid missing")
    document_id = dec_in(body["dokumenid"])
    if measurement_detail(document_id) is None:
        return Reply(404, b'{"message":"dokumen tidak ditemukan"}')
    with state_lock:
        state["measurement_opened"].add(document_id)
    return {"status": True, "message": "Surat ukur dibuka untuk perbaikan"}


def _ahead(name, method):
    """Answers the shared operation for measurement documents before the land-book handler,
    which answers everything else."""
    def register(fn):
        later = list(_handlers.get(name, ()))

        def handler(req):
            answer = fn(req)
            if answer is not NotOurs:
                return answer
            for m, f, other in later:
                if m is None or m == method:
                    return other(req)
            return Reply(404, b'{"message":"tidak ditemukan"}')
        _handlers.setdefault(name, []).insert(0, (method, None, handler))
        return fn
    return register


NotOurs = object()


def _ours(req):
    try:
        document_id = dec_in(req.param("dokumenid"))
    except Exception:
        return None
    return document_id if measurement_detail(document_id) is not None else None


@_ahead("getstatusperbaikandokumen", "GET")
def repair_gate(req):
    document_id = _ours(req)
    if document_id is None:
        return NotOurs
    with state_lock:
        return document_id in state["measurement_opened"]


@_ahead("getstatusdokumenelektronik", "GET")
def electronic_flag(req):
    if req.param("tipe") not in ("SU", "GD"):
        return NotOurs
    document_id = _ours(req)
    if document_id is None:
        return Reply(404, b'{"message":"dokumen tidak ditemukan"}')
    if document_id in _ELECTRONIC_BEFORE_ITS_ROW:
        return True
    rows = json.loads(fixture("search.json"))["measurementDocuments"]
    return any(r["DOKUMENPENGUKURANID"] == document_id and r.get("STATUSPROSES") == "Elektronik" for r in rows)


@_ahead("viewgambar", "GET")
def picture(req):
    document_id = _ours(req)
    if document_id is None:
        return NotOurs
    detail = measurement_detail(document_id)
    if detail["rawDokumenPengukuran"].get("PUNYAGAMBAR") != "1":
        return Reply(404, b'{"message":"gambar tidak ditemukan"}')
    return Reply(200, pictures.measurement_picture(document_id, detail), "image/png")
