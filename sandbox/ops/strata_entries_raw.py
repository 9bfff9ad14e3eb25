"""The raw records of the strata-title entry types that only strata-title books carry: the blank
change of a strata-title certificate and the renewal and extension of the joint land right
("getrawdata" + type word).

An entry's answer is data/strata_raw/<operation>/<plain entry id>.json when that file exists,
else data/strata_raw/<operation>.json, else an empty record {}. The entry id is deciphered as the
service would (a twice-encoded id still deciphers); an id that does not decipher is answered
400. The ids in a per-entry answer are stored plain and enciphered on the way out.
"""

import json

from ops import op, json_reply, dec_in, fixture
from ops.landbook import _enciphered

_RAW_ID_KEYS = {"CATATANID", "REFERENSI", "BUKUTANAHHATID", "DOKUMENHAKID", "PEMILIKID",
                "PEMILIKBERSAMAID", "HAKTANGGUNGANID"}

STRATA_RAW_DATA_OPERATIONS = (
    "getrawdatagantiblankohmsrs",
    "getrawdataperpanjanganhakbersamahmsrs",
    "getrawdatapembaruanhakbersamahmsrs",
)


def _strata_raw_data(operation):
    def handle(req):
        plain = dec_in(req.param("catatanid"))
        per_entry = fixture("strata_raw/%s/%s.json" % (operation, plain))
        if per_entry is not None:
            return json_reply(_enciphered(json.loads(per_entry.decode("utf-8")), _RAW_ID_KEYS))
        shared = fixture("strata_raw/%s.json" % operation)
        return json_reply(json.loads(shared.decode("utf-8")) if shared is not None else {})
    return handle


for _operation in STRATA_RAW_DATA_OPERATIONS:
    op(_operation, method="GET", family="document")(_strata_raw_data(_operation))
