"""The raw records of the register entries that only mortgage books carry ("getrawdata" + a
word ending in "btht", and the court-order and inheritance records of a mortgage book).

An entry's answer is data/mortgage_raw/<operation>/<plain entry id>.json when that file exists,
else data/mortgage_raw/<operation>.json, else an empty record {}. The ids of an answer are
stored plain and enciphered on the way out. The service decodes each operation's entry id as
it travels: percent-encoded once for most, twice for the mortgage certificate replacement; an
id that arrives encoded the other way, or that does not decipher, is answered 400. The mortgage
book's other entry types share their operations with the land book (ops/landbook_raw.py).
"""

import json
import urllib.parse

from ops import op, json_reply, dec_in, fixture, BadRequest
from ops.landbook import _enciphered
from ops.landbook_raw import _RAW_ID_KEYS as _LAND_RAW_ID_KEYS

# A mortgage record also names the mortgage book records it holds.
_RAW_ID_KEYS = _LAND_RAW_ID_KEYS | {"BUKUTANAHHTID"}

# Operation -> whether its "catatanid" travels percent-encoded twice.
MORTGAGE_RAW_OPERATIONS = {
    "getrawdatawarisbtht": False,
    "getrawdatacessiebtht": False,
    "getrawdatasubrogasibtht": False,
    "getrawdatamergerhtbtht": False,
    "getrawdatagantinamahtbtht": False,
    "getrawdataroyabtht": False,
    "getrawdataperubahandatahtbtht": False,
    "getrawdatagantiblankohtbtht": True,
}


def _entry_id(text, twice):
    """The plain entry id of a query value decoded once, as the service reads it."""
    if text is None or text == "":
        raise BadRequest("identifier missing")
    if twice:
        # Still percent-encoded: no Base64 sign may stand bare.
        if any(c in text for c in "+/="):
            raise BadRequest("identifier encoded once where twice was expected")
        return dec_in(urllib.parse.quote(urllib.parse.unquote(text, errors="strict"), safe=""))
    if "%" in text:
        raise BadRequest("identifier encoded twice where once was expected")
    return dec_in(text)


def _raw_data(operation, twice):
    def handle(req):
        plain = _entry_id(req.param("catatanid"), twice)
        if "/" in plain or plain.startswith("."):
            raise BadRequest("unexpected identifier")
        per_entry = fixture("mortgage_raw/%s/%s.json" % (operation, plain))
        if per_entry is not None:
            return json_reply(_enciphered(json.loads(per_entry.decode("utf-8")), _RAW_ID_KEYS))
        default = fixture("mortgage_raw/%s.json" % operation)
        return json_reply(json.loads(default.decode("utf-8")) if default is not None else {})
    return handle


for _operation, _twice in MORTGAGE_RAW_OPERATIONS.items():
    op(_operation, method="GET", family="document")(_raw_data(_operation, _twice))
