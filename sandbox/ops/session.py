"""The login side: the version gate, both token steps, the usage agreement and the office list.

Test users, passwords and the one-time password are in data/session/users.json (test values,
listed in sandbox/README.md). Tokens are JWTs signed with a key made at start; the office list
accepts only a token issued here.
"""

import base64
import hashlib
import hmac
import json
import os
import time

from ops import op, on_reset, Reply, json_reply, BadRequest, enc_out, state, state_lock, fixture, secret

PASSWORD_STEP_CLIENT = "yffbqu-renlcp-hqipgnya"
# The production client id and the development default; both come with the client secret.
OTP_STEP_CLIENTS = ("token-api-client-totp", "token-api-client")
AGREEMENT_PATH = "/dokumen/perjanjian-penggunaan-aplikasi.pdf"

_signing_key = os.urandom(32)


def _load(name):
    return json.loads(fixture("session/" + name).decode("utf-8"))


@on_reset
def seed():
    users = _load("users.json")
    state["session"] = {
        "latest_version": "1.0.0",
        "otp": users["otp"],
        "users": {u["username"]: dict(u) for u in users["users"]},
        "offices": _load("offices.json"),
        "tokens": set(),
    }


def _session():
    return state["session"]


def _b64url(data):
    return base64.urlsafe_b64encode(data).rstrip(b"=").decode("ascii")


def _jwt(payload):
    head = _b64url(json.dumps({"alg": "HS256", "typ": "JWT"}).encode())
    body = _b64url(json.dumps(payload, ensure_ascii=False).encode("utf-8"))
    signature = hmac.new(_signing_key, f"{head}.{body}".encode("ascii"), hashlib.sha256).digest()
    return f"{head}.{body}.{_b64url(signature)}"


def _refused(error, description, status=401):
    return json_reply({"error": error, "error_description": description}, status)


def _office_name(office_id):
    for office in _session()["offices"]:
        if office["kantorid"] == office_id:
            return office["nama"]
    return None


@op("getversiterakhir", method="GET", family="public")
def getversiterakhir(req):
    return Reply(200, _session()["latest_version"], "text/plain; charset=utf-8")


@op("token", method="POST", family="token")
def token(req):
    if not (req.header("Content-Type") or "").startswith("application/x-www-form-urlencoded"):
        return _refused("invalid_request", "form body expected", 400)
    form = req.form()
    if form.get("grant_type") != "password" or form.get("scope") != "openid":
        return _refused("unsupported_grant_type", "password grant with scope openid expected", 400)
    with state_lock:
        user = _session()["users"].get(form.get("username", ""))
        if user is None or not hmac.compare_digest(user["password"], form.get("password", "")):
            return _refused("invalid_grant", "Invalid user credentials")
        client = form.get("client_id")
        if client == PASSWORD_STEP_CLIENT:
            return {
                "kantor": [{"kantorid": k, "kantorname": _office_name(k)} for k in user["kantor"]],
                "to": "otp",
            }
        if client not in OTP_STEP_CLIENTS:
            return _refused("unauthorized_client", "unknown client")
        if not hmac.compare_digest(form.get("client_secret", ""), secret("clientSecret") or ""):
            return _refused("unauthorized_client", "Invalid client credentials")
        if form.get("otp") != _session()["otp"]:
            return _refused("invalid_grant", "Invalid OTP")
        office = form.get("kantor", "")
        if office not in user["kantor"]:
            return _refused("invalid_grant", "Office not allowed")
        now = int(time.time())
        access = _jwt({
            "iss": "https://127.0.0.1/auth/realms/orvanta",
            "sub": user["username"],
            "azp": client,
            "iat": now,
            "exp": now + 3600,
            "preferred_username": user["username"],
            "orvanta-profile": {
                "namapegawai": user["namapegawai"],
                "namakantor": _office_name(office),
                "kantorid": office,
            },
        })
        _session()["tokens"].add(access)
    return {
        "access_token": access,
        "token_type": "Bearer",
        "expires_in": 3600,
        "refresh_token": _b64url(os.urandom(24)),
    }


@op("getuseragreement", method="GET", family="public")
def getuseragreement(req):
    if req.param("tipe") != "Lumora":
        raise BadRequest("unknown application")
    with state_lock:
        user = _session()["users"].get(req.param("username", ""))
        pending = bool(user and user["agreementPending"])
    host = req.header("Host") or "127.0.0.1"
    return {"sa": pending, "au": f"https://{host}{AGREEMENT_PATH}"}


@op("updateuseragreement", method="POST", family="public")
def updateuseragreement(req):
    if req.param("tipe") != "lumora":
        raise BadRequest("unknown application")
    with state_lock:
        user = _session()["users"].get(req.param("username", ""))
        if user is None:
            return Reply(404, b'{"message":"unknown user"}')
        user["agreementPending"] = False
    return {"status": True}


@op("ambilkantorpns", method="GET", family="document")
def ambilkantorpns(req):
    auth = req.header("Authorization") or ""
    with state_lock:
        if not auth.startswith("Bearer ") or auth[len("Bearer "):] not in _session()["tokens"]:
            return Reply(401, b'{"message":"unauthorized"}')
        offices = [dict(o) for o in _session()["offices"]]
    for office in offices:
        office["kantorid"] = enc_out(office["kantorid"])
    return offices
