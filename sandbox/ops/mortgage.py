"""The mortgage-book check: the raw detail "getrawdetailbtht", answered from data/mortgage/.

A book's detail lives in data/mortgage/<DOKUMENHTID>.json with plain ids, enciphered on the way
out as the service hands them out (the land-book members plus the mortgage book records,
rights, deeds and officials). A land book's id is not a mortgage book: 404. The repair gate
and the electronic flag are the land-book operations, which know the mortgage books of
data/search.json too; the electronic-certificate step answers "TTE" for the book record of
HT-3201-0003."""

import json

from ops import op, BadRequest, Reply, dec_in, fixture
from ops import landbook_raw
from ops.landbook import _enciphered, _ID_KEYS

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
    issued = req.param("dokumenid")
    # The id travels encoded twice: decoded once it still holds its escapes.
    if issued is None or any(c in issued for c in "+/="):
        raise BadRequest("dokumenid must be encoded twice")
    detail = mortgage_detail(dec_in(issued))
    if detail is None:
        return Reply(404, b'{"message":"dokumen tidak ditemukan"}')
    return _enciphered(detail, MORTGAGE_ID_KEYS)
