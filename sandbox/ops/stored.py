"""Stored versions of land books: "getversidokumenmongo" lists the versions the service keeps of
a book, "getdetaildokumenmongo" answers one of them.

A book's versions are the blocks in data/stored/<plain DOKUMENHAKID>.json (a list of stored
blocks whose ids are plain, enciphered on the way out as in a detail), followed by every
version block the application sent with a saved draft or statement since the last reset (kept
as received, with the record id and time stamps the service's store adds to every block). Both requests name the book by its rights document ("groupid", deciphered as the
service would) and the document kind ("tipe")."""

import base64
import binascii
import datetime
import json
import os

import ops
from ops import op, on_reset, BadRequest, Reply, dec_in, enc_out, fixture, state, state_lock
from ops.landbook import _enciphered
from ops.strata import STRATA_ID_KEYS

# Ids inside a stored detail: those of a detail of either family (a strata-title version's book
# records must match its entries as served) plus the references of the raw records.
_STORED_ID_KEYS = STRATA_ID_KEYS | {"REFERENSI"}

_KINDS = {"Buku Tanah"}


@on_reset
def _seed():
    with state_lock:
        state["stored_versions"] = {}


def _issued_plain(issued):
    """The plain id of an identifier as the service handed it out, or None."""
    try:
        raw = base64.b64decode(issued.encode("ascii"), validate=True)
        if not raw or len(raw) % 16:
            return None
        return ops.aes_cbc(raw, ops._keys["key1"], ops._keys["iv2"], False).decode("utf-8")
    except (binascii.Error, UnicodeError, ValueError):
        return None


def keep_version(block):
    """Keeps a version block sent with a saved draft or statement as a stored version."""
    book = _issued_plain(block.get("group_id", "")) if isinstance(block.get("group_id"), str) else None
    if book is None:
        return
    # The store answers a block with its own record id and time stamps beside what was sent;
    # the stored-version reader requires them.
    now = {"$date": datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%S.%f")[:-3] + "Z"}
    stored = dict(block, _id=os.urandom(12).hex(), created_at=now, updated_at=dict(now))
    with state_lock:
        state["stored_versions"].setdefault(book, []).append(stored)


def _book_of(req):
    if req.param("tipe") not in _KINDS:
        raise BadRequest("unknown document type")
    book = dec_in(req.param("groupid"))
    if "/" in book or book.startswith("."):
        raise BadRequest("unexpected identifier")
    return book


def _versions(book):
    data = fixture("stored/" + book + ".json")
    kept = json.loads(data) if data is not None else []
    served = [dict(_enciphered(b, _STORED_ID_KEYS), id=enc_out(b["id"]), group_id=enc_out(b["group_id"]))
              for b in kept]
    with state_lock:
        served += state["stored_versions"].get(book, [])
    return served


@op("getversidokumenmongo", method="GET")
def getversidokumenmongo(req):
    return [b["versi"] for b in _versions(_book_of(req))]


@op("getdetaildokumenmongo", method="GET")
def getdetaildokumenmongo(req):
    book = _book_of(req)
    version = req.param("versi")
    if not version:
        raise BadRequest("versi required")
    for block in reversed(_versions(book)):
        if block["versi"] == version:
            return {"data": block, "err": False, "message": "Data ditemukan"}
    return Reply(404, b'{"data":null,"err":true,"message":"versi tidak ditemukan"}')
