"""The strata-title check: the raw detail "getrawdetailbthmsrs", answered from data/strata/.

A book's detail lives in data/strata/<DOKUMENHAKID>.json with plain ids, enciphered on the way
out as the service hands them out (the land-book members plus the strata book records, units,
agreements and deeds of separation). The repair gate, the electronic flag, the measurement
picture and "openedit" are the land-book operations, which know the strata books of
data/search.json too. SRS-3201-0003 is signed ("TTE") and has a stored version in
data/stored/. SRS-3201-0004 carries a defect for every book rule and entries whose records
(data/landbook_raw/, data/strata_raw/) have the defects the entry rules look for; its status-quo
record and the owners of its second land right answer 500. SRS-3201-0005 carries a waqf entry and
one entry of each mortgage type, each record (data/landbook_raw/) with a defect of its rule."""

import json

from ops import op, BadRequest, fixture
from ops import landbook_raw
from ops.landbook import _ID_KEYS, twice_encoded_detail

STRATA_ID_KEYS = _ID_KEYS | {
    "BUKUTANAHHMSRSID", "UNITRUMAHSUSUNID", "PERJANJIANHAKATASTANAHID", "AKTAPEMISAHANID",
    "HAKATASTANAHID", "PEMILIKID",
}

landbook_raw._SIGNED_BOOKS.add("SRS-3201-0003")
landbook_raw.FAILING_IDS.update({"SRS-3201-0004-CAT-0010", "SRS-3201-0004-PM-2"})


def strata_detail(book_id):
    if "/" in book_id or book_id.startswith("."):
        raise BadRequest("unexpected identifier")
    data = fixture("strata/" + book_id + ".json")
    return json.loads(data) if data is not None else None


@op("getrawdetailbthmsrs", method="GET")
def getrawdetailbthmsrs(req):
    return twice_encoded_detail(req, strata_detail, STRATA_ID_KEYS)
