"""What the stand-in's operation handlers need: the registry, requests, replies, the shared
in-memory state and the identifier cipher of the document service.

A handler module in this folder looks like this:

    from ops import op, reply, enc_out, dec_in, state

    @op("ambildesa")
    def ambildesa(req):
        kantor = dec_in(req.param("kantorid"))
        return [{"WilayahId": enc_out("3201"), "Nama": "Desa Contoh"}]

A handler returns a `Reply`, or a dict/list (JSON, 200), a str (text/plain, 200), bytes
(application/octet-stream, 200), or None (404).
"""

import base64
import binascii
import ctypes
import ctypes.util
import json
import threading
import urllib.parse

__all__ = [
    "op", "on_reset", "Reply", "reply", "json_reply", "Request", "BadRequest",
    "enc_out", "dec_in", "state", "state_lock", "fixture", "secret",
]

# name -> list of (method or None, family or None, function)
_handlers = {}
_reset_hooks = []

# Shared state of the handlers (logged-in users, issued tokens, ...); cleared by POST /reset.
state = {}
state_lock = threading.RLock()

_data_dir = None
_secrets = {}


def op(name, method=None, family=None):
    """Registers a handler for an operation name; method ("GET"/"POST") and family
    ("document", "public", "token", "print", "other") narrow it when given."""
    def register(fn):
        _handlers.setdefault(name, []).append((method, family, fn))
        return fn
    return register


def on_reset(fn):
    """Registers a function run at start and on every POST /reset (to seed state)."""
    _reset_hooks.append(fn)
    return fn


def handler_for(name, method, family):
    for m, f, fn in _handlers.get(name, ()):
        if (m is None or m == method) and (f is None or f == family):
            return fn
    return None


def reset_state():
    with state_lock:
        state.clear()
        for hook in _reset_hooks:
            hook()


class BadRequest(Exception):
    """Raised by a handler (or dec_in) for input the real service would refuse: answered 400."""


class Reply:
    def __init__(self, status=200, body=b"", content_type="application/json", headers=None):
        self.status = status
        self.body = body.encode("utf-8") if isinstance(body, str) else bytes(body)
        self.content_type = content_type
        self.headers = dict(headers or {})


def json_reply(value, status=200):
    return Reply(status, json.dumps(value, ensure_ascii=False), "application/json; charset=utf-8")


def reply(value, status=200, content_type=None):
    """Turns a handler's result into a Reply."""
    if isinstance(value, Reply):
        return value
    if value is None:
        return Reply(404, b"", "text/plain")
    if isinstance(value, (dict, list, bool, int, float)):
        return json_reply(value, status)
    if isinstance(value, str):
        return Reply(status, value, content_type or "text/plain; charset=utf-8")
    return Reply(status, value, content_type or "application/octet-stream")


class Request:
    """One received request. `query` is the raw query text exactly as sent."""

    def __init__(self, method, target, path, query, headers, body, client, family, name):
        self.method = method
        self.target = target
        self.path = path
        self.query = query
        self.headers = headers
        self.body = body
        self.client = client
        self.family = family
        self.op = name

    def params(self):
        """The query as ordered (name, value) pairs, each decoded once ("+" is a space)."""
        return urllib.parse.parse_qsl(self.query, keep_blank_values=True)

    def param(self, name, default=None):
        for k, v in self.params():
            if k == name:
                return v
        return default

    def header(self, name, default=None):
        for k, v in self.headers:
            if k.lower() == name.lower():
                return v
        return default

    def form(self):
        """A URL-encoded body as a dict (first value of each name)."""
        return dict(urllib.parse.parse_qsl(self.body.decode("utf-8", "replace"), keep_blank_values=True))

    def json(self):
        try:
            return json.loads(self.body.decode("utf-8"))
        except (UnicodeDecodeError, json.JSONDecodeError) as e:
            raise BadRequest("body is not JSON") from e

    def multipart(self):
        """A multipart/form-data body as a list of dicts {name, filename, content_type, data}."""
        ctype = self.header("Content-Type", "")
        boundary = None
        for piece in ctype.split(";")[1:]:
            k, _, v = piece.strip().partition("=")
            if k.lower() == "boundary":
                boundary = v.strip('"')
        if not ctype.lower().startswith("multipart/form-data") or not boundary:
            raise BadRequest("not a multipart body")
        parts = []
        delimiter = b"--" + boundary.encode("latin-1")
        for chunk in self.body.split(delimiter)[1:]:
            if chunk.startswith(b"--"):
                break
            chunk = chunk[2:] if chunk.startswith(b"\r\n") else chunk
            head, _, data = chunk.partition(b"\r\n\r\n")
            if data.endswith(b"\r\n"):
                data = data[:-2]
            part = {"name": None, "filename": None, "content_type": None, "data": data}
            for line in head.decode("utf-8", "replace").split("\r\n"):
                k, _, v = line.partition(":")
                if k.strip().lower() == "content-disposition":
                    for item in v.split(";")[1:]:
                        a, _, b = item.strip().partition("=")
                        if a in ("name", "filename"):
                            part[a] = b.strip('"')
                elif k.strip().lower() == "content-type":
                    part["content_type"] = v.strip()
            parts.append(part)
        return parts


def fixture(name):
    """The bytes of DATA/<name>, or None; names with ".." or absolute paths are refused."""
    if not _data_dir or not name or name.startswith("/") or ".." in name.split("/"):
        return None
    import os
    path = os.path.join(_data_dir, name)
    if not os.path.isfile(path):
        return None
    with open(path, "rb") as f:
        return f.read()


def set_secrets(values):
    _secrets.clear()
    _secrets.update(values)


def secret(name):
    """A value of the certificate set's secrets.ini (the client secret the token endpoint
    checks); never echoed in an answer."""
    return _secrets.get(name)


def set_data_dir(path):
    global _data_dir
    _data_dir = path


# ---- identifier cipher: AES-128-CBC with PKCS#7 through the system's libcrypto ----

_crypto = None
_keys = {}


def _lib():
    global _crypto
    if _crypto is None:
        lib = ctypes.CDLL(ctypes.util.find_library("crypto") or "libcrypto.so.3")
        lib.EVP_CIPHER_CTX_new.restype = ctypes.c_void_p
        lib.EVP_CIPHER_CTX_new.argtypes = []
        lib.EVP_CIPHER_CTX_free.restype = None
        lib.EVP_CIPHER_CTX_free.argtypes = [ctypes.c_void_p]
        lib.EVP_aes_128_cbc.restype = ctypes.c_void_p
        lib.EVP_aes_128_cbc.argtypes = []
        lib.EVP_CipherInit_ex.restype = ctypes.c_int
        lib.EVP_CipherInit_ex.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p,
                                          ctypes.c_char_p, ctypes.c_char_p, ctypes.c_int]
        lib.EVP_CipherUpdate.restype = ctypes.c_int
        lib.EVP_CipherUpdate.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                         ctypes.c_char_p, ctypes.c_int]
        lib.EVP_CipherFinal_ex.restype = ctypes.c_int
        lib.EVP_CipherFinal_ex.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.POINTER(ctypes.c_int)]
        _crypto = lib
    return _crypto


def aes_cbc(data, key, iv, encrypt):
    """AES-128-CBC with PKCS#7 padding; raises BadRequest on a bad length or padding."""
    if len(key) != 16 or len(iv) != 16:
        raise ValueError("key and IV must be 16 bytes")
    lib = _lib()
    ctx = lib.EVP_CIPHER_CTX_new()
    if not ctx:
        raise MemoryError("EVP_CIPHER_CTX_new")
    try:
        out = ctypes.create_string_buffer(len(data) + 32)
        n = ctypes.c_int(0)
        m = ctypes.c_int(0)
        if lib.EVP_CipherInit_ex(ctx, lib.EVP_aes_128_cbc(), None, key, iv, 1 if encrypt else 0) != 1:
            raise ValueError("cipher set-up failed")
        if lib.EVP_CipherUpdate(ctx, out, ctypes.byref(n), data, len(data)) != 1:
            raise BadRequest("cipher text could not be deciphered")
        tail = ctypes.cast(ctypes.addressof(out) + n.value, ctypes.c_void_p)
        if lib.EVP_CipherFinal_ex(ctx, tail, ctypes.byref(m)) != 1:
            raise BadRequest("cipher text could not be deciphered")
        return out.raw[: n.value + m.value]
    finally:
        lib.EVP_CIPHER_CTX_free(ctx)


def set_cipher_texts(key1, iv2, key3, iv4):
    _keys.update(key1=key1.encode("ascii"), iv2=iv2.encode("ascii"),
                 key3=key3.encode("ascii"), iv4=iv4.encode("ascii"))


def enc_out(plain_id):
    """An identifier as the service hands it out: key no. 1 / IV no. 2, standard Base64."""
    data = str(plain_id).encode("utf-8")
    return base64.b64encode(aes_cbc(data, _keys["key1"], _keys["iv2"], True)).decode("ascii")


def dec_in(param_text):
    """An identifier the service received (the query value as decoded once; a twice-encoded
    value still holds its %XX escapes): key no. 3 / IV no. 4. Raises BadRequest."""
    if param_text is None or param_text == "":
        raise BadRequest("identifier missing")
    text = urllib.parse.unquote(param_text, errors="strict") if "%" in param_text else param_text
    try:
        raw = base64.b64decode(text.encode("ascii"), validate=True)
    except (binascii.Error, UnicodeEncodeError, ValueError) as e:
        raise BadRequest("identifier is not Base64") from e
    if not raw or len(raw) % 16:
        raise BadRequest("cipher text has a wrong length")
    return aes_cbc(raw, _keys["key3"], _keys["iv4"], False).decode("utf-8", "replace")


def enc_in(plain_id):
    """What the application sends for an identifier (key no. 3 / IV no. 4); for self-checks."""
    data = str(plain_id).encode("utf-8")
    return base64.b64encode(aes_cbc(data, _keys["key3"], _keys["iv4"], True)).decode("ascii")
