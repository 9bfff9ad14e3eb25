#!/usr/bin/env bash
# Makes the certificate set and the secrets of a local test installation into OUTDIR:
#   ca.crt/.key            test CA that signs the stand-in's server and the client certificate
#   server.crt/.key        server certificate for localhost and 127.0.0.1
#   client.crt/.key        client certificate (clientAuth)
#   client.pfx             client bundle, current PKCS#12 encryption
#   client-legacy.pfx      the same bundle with the old RC2/3DES encryption
#   other-ca.crt/.key      an unrelated CA ...
#   other-server.crt/.key  ... and its server certificate (a server the client must refuse)
#   secrets.ini            certificatePassword, clientSecret, cipherKey1, cipherIv2, cipherKey3, cipherIv4
# Every secret is random and made here; nothing of this is ever committed. A complete set is
# left alone, so the script can be called again and again.
set -euo pipefail
out=${1:?usage: make_certs.sh OUTDIR}
files=(ca.crt ca.key server.crt server.key client.crt client.key client.pfx client-legacy.pfx
  other-ca.crt other-ca.key other-server.crt other-server.key secrets.ini)

complete() {
  local f
  for f in "${files[@]}"; do [ -s "$out/$f" ] || return 1; done
}

mkdir -p "$out"
complete && exit 0

# Parallel callers: one makes the set, the others wait for it.
exec 9>"$out/.make_certs.lock"
flock 9
complete && exit 0

umask 077
work=$(mktemp -d "$out/.work.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

digits16() { local d=""; while [ ${#d} -lt 16 ]; do d+=$(openssl rand 64 | tr -dc 0-9); done; printf %s "${d:0:16}"; }
uuid() { local h; h=$(openssl rand -hex 16); printf %s "${h:0:8}-${h:8:4}-${h:12:4}-${h:16:4}-${h:20:12}"; }

ca() { # name subject
  openssl req -x509 -newkey rsa:2048 -nodes -keyout "$1.key" -out "$1.crt" -days 3650 -subj "$2" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
}
leaf() { # name subject ca extensions
  openssl req -newkey rsa:2048 -nodes -keyout "$1.key" -out "$1.csr" -subj "$2" 2>/dev/null
  printf '%s\n' "$4" > "$1.ext"
  openssl x509 -req -in "$1.csr" -CA "$3.crt" -CAkey "$3.key" -CAcreateserial -days 3650 \
    -extfile "$1.ext" -out "$1.crt" 2>/dev/null
  rm -f "$1.csr" "$1.ext"
}

server_ext="basicConstraints=critical,CA:FALSE
keyUsage=critical,digitalSignature,keyEncipherment
extendedKeyUsage=serverAuth
subjectAltName=DNS:localhost,IP:127.0.0.1"

ca ca "/O=Lumora Test/CN=Lumora Test CA"
leaf server "/O=Lumora Test/CN=localhost" ca "$server_ext"
leaf client "/O=Lumora Test/CN=lumora-test-client" ca "basicConstraints=critical,CA:FALSE
keyUsage=critical,digitalSignature,keyEncipherment
extendedKeyUsage=clientAuth"
ca other-ca "/O=Elsewhere Test/CN=Elsewhere Test CA"
leaf other-server "/O=Elsewhere Test/CN=localhost" other-ca "$server_ext"

password=$(openssl rand -hex 12)
openssl pkcs12 -export -inkey client.key -in client.crt -certfile ca.crt -name lumora-client \
  -passout "pass:$password" -out client.pfx
openssl pkcs12 -export -legacy -inkey client.key -in client.crt -certfile ca.crt -name lumora-client \
  -passout "pass:$password" -out client-legacy.pfx

{
  echo "certificatePassword=$password"
  echo "clientSecret=$(uuid)"
  echo "cipherKey1=$(digits16)"
  echo "cipherIv2=$(digits16)"
  echo "cipherKey3=$(digits16)"
  echo "cipherIv4=$(digits16)"
} > secrets.ini

rm -f ./*.srl
# secrets.ini last: its presence marks the set complete.
for f in "${files[@]}"; do [ "$f" = secrets.ini ] || mv -f "$f" "$out/$f"; done
mv -f secrets.ini "$out/secrets.ini"
