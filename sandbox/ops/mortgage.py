"""The mortgage-book check: the raw detail "getrawdetailbtht", answered from data/mortgage/.

A book's detail lives in data/mortgage/<DOKUMENHTID>.json with plain ids, enciphered on the way
out as the service hands them out (the land-book members plus the mortgage book records,
rights, deeds and officials). A land book's id is not a mortgage book: 404. The repair gate
and the electronic flag are the land-book operations, which know the mortgage books of
data/search.json too; the electronic-certificate step answers "TTE" for the book record of
HT-3201-0003. HT-3201-0002 carries a defect for every rule; HT-3201-0004's latest entry is an
unissued data repair."""

import json

from ops import op, fixture
from ops import landbook_raw
from ops.landbook import _ID_KEYS, twice_encoded_detail

MORTGAGE_ID_KEYS = _ID_KEYS | {
    "BUKUTANAHHTID", "HAKTANGGUNGANID", "AKTAID", "PPATID", "DIDOKUMENID",
}

landbook_raw._SIGNED_BOOKS.add("HT-3201-0003-E0")


def mortgage_detail(book_id):
    if "/" in book_id or book_id.startswith(".") or not book_id.startswith("HT-"):
        return None
    data = fixture("mortgage/" + book_id + ".json")
    return json.loads(data) if data is not None else None


@op("getrawdetailbtht", method="GET")
def getrawdetailbtht(req):
    return twice_encoded_detail(req, mortgage_detail, MORTGAGE_ID_KEYS)
