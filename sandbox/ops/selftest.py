"""Operations the client's own tests use to check the cipher and the wire (not of the real service)."""

from ops import op, enc_out, dec_in


@op("echoid")
def echoid(req):
    # The id the client sent, deciphered, and an id of ours for the client to decipher.
    plain = dec_in(req.param("id"))
    return {"plain": plain, "issued": enc_out(req.param("issue", plain))}
