#!/usr/bin/env python3
"""A stand-in for the web payment service, for the game's end-to-end tests.

It implements the service's side of the signed JSON protocol: it checks every request's
content type, app key, field order, value types, timestamp window, nonce and signature;
creates web-page and card orders; serves a payment page whose "pay" and "cancel" links
record the choice and then redirect to a "return" or "cancel" address; and moves orders through 0 (created), 1 (page opened),
3 (paid) and 4 (failed). It listens on 127.0.0.1 only, on a free port, over HTTPS with a
certificate from a throw-away certificate authority made with the openssl command when it
starts.

Tests steer it through POST /_control (a JSON object of settings, below) and read what it
saw through GET /_control/log. Settings:
  create_mode, query_mode  how to answer that operation: null (normally), "http500",
                           "stall", "close", "not_json", "huge" (a 2 MB answer),
                           "unknown_step", "unsafe_order" (an order number that is
                           not a plain word) (create only),
                           "wrong_order", "not_accepted", "data_status:<n>" (query only)
  status_as                "number" or "string": how `status` is written
  data_status_as           "number" or "string": how `data.status` is written
  paid_after_queries       an order becomes paid at its n-th query (0: never by itself)
  set_order                {"order_no": ..., "status": n} changes one order now

Standard library only. Nothing it logs contains a secret or a card field.
"""

import argparse
import base64
import hashlib
import http.server
import json
import os
import re
import ssl
import subprocess
import sys
import threading
import time

TIMESTAMP_WINDOW_SECONDS = 300
CONTENT_TYPE = "application/json;charset=utf-8"
BASE_FIELDS = ["timestamp", "nonce", "app_key", "app_user_id"]
WEB_FIELDS = BASE_FIELDS + ["app_order_id", "amount", "callback_url", "signature"]
CARD_FIELDS = BASE_FIELDS + ["app_order_id", "amount", "card_number", "country", "cvc", "year", "month",
                             "first_name", "last_name", "email", "callback_url", "signature"]
QUERY_FIELDS = BASE_FIELDS + ["order_no", "signature"]
NONCE = re.compile(r"^[0-9a-z]{7,19}$")
DIGITS = re.compile(r"^[0-9]+$")
CARD_ORDER_ID = re.compile(r"^[0-9]{8}-[0-9]{6}-[0-9]{7}-([0-9]+)$")
STALL_SECONDS = 45


def b64(text):
    return base64.b64encode(text.encode("utf-8")).decode("ascii")


def expected_signature(pairs, secret):
    """MD5 over Base64(key)[Base64(value)]& for every key but the signature, keys in
    ordinal order, then the secret."""
    text = ""
    for key, value in sorted((k, v) for k, v in pairs if k != "signature"):
        text += b64(key)
        if value != "":
            text += b64(value)
        text += "&"
    text += secret
    return hashlib.md5(text.encode("utf-8")).hexdigest()


class Refused(Exception):
    pass


class Service:
    def __init__(self, app_key, app_secret):
        self.app_key = app_key
        self.app_secret = app_secret
        self.lock = threading.RLock()
        self.base_url = ""
        self.log_file = os.devnull
        self.reset()

    def reset(self):
        self.orders = {}
        self.next_order = 1000
        self.seen_nonces = set()
        self.log = []
        self.settings = {"create_mode": None, "query_mode": None, "status_as": "number",
                         "data_status_as": "number", "paid_after_queries": 0}

    def check_signed(self, pairs, fields):
        keys = [k for k, _ in pairs]
        if keys != fields:
            raise Refused("fields out of order or missing: %s" % ",".join(keys))
        values = dict(pairs)
        for key, value in pairs:
            if not isinstance(value, str):
                raise Refused("%s is not a string" % key)
        if values["app_key"] != self.app_key:
            raise Refused("unknown app key")
        if not DIGITS.match(values["timestamp"]):
            raise Refused("timestamp is not decimal")
        if abs(int(values["timestamp"]) - time.time()) > TIMESTAMP_WINDOW_SECONDS:
            raise Refused("timestamp outside the window")
        if not NONCE.match(values["nonce"]):
            raise Refused("bad nonce")
        if not DIGITS.match(values["app_user_id"]):
            raise Refused("bad app_user_id")
        if values["signature"] != expected_signature(pairs, self.app_secret):
            raise Refused("bad signature")
        replay = (values["timestamp"], values["nonce"])
        if replay in self.seen_nonces:
            raise Refused("nonce used twice")
        self.seen_nonces.add(replay)
        return values

    def create_order(self, values, method):
        if not DIGITS.match(values["amount"]) or int(values["amount"]) <= 0:
            raise Refused("bad amount")
        if method == "web":
            if not DIGITS.match(values["app_order_id"]):
                raise Refused("bad web order id")
            if values["callback_url"] != "http://":
                raise Refused("bad callback_url")
        else:
            match = CARD_ORDER_ID.match(values["app_order_id"])
            if not match or match.group(1) != values["app_user_id"]:
                raise Refused("bad card order id")
            if not values["callback_url"].startswith("http://127.0.0.1"):
                raise Refused("bad callback_url")
            if values["country"] != "US":
                raise Refused("bad country")
        if any(o["app_order_id"] == values["app_order_id"] for o in self.orders.values()):
            raise Refused("order id used twice")
        self.next_order += 1
        order_no = "PO%d" % self.next_order
        self.orders[order_no] = {"status": 0, "queries": 0, "amount": int(values["amount"]),
                                 "method": method, "app_order_id": values["app_order_id"],
                                 "app_user_id": values["app_user_id"]}
        return order_no

    def written_status(self, value, how):
        return str(value) if how == "string" else value


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    service = None  # set at start

    def log_message(self, fmt, *args):
        pass

    # --- answers -------------------------------------------------------------------
    def send_body(self, code, body, content_type="application/json", extra=None):
        data = body.encode("utf-8")
        self.send_response(code)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        for name, value in (extra or {}).items():
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(data)

    def send_json(self, obj, code=200):
        self.send_body(code, json.dumps(obj))

    def redirect(self, location):
        self.send_body(302, "", "text/html", {"Location": location})

    def record(self, op, ok, reason="", order_no=""):
        entry = {"op": op, "ok": ok, "reason": reason, "order_no": order_no, "t": time.time()}
        with self.service.lock:
            self.service.log.append(entry)
            # Also on disk, for tests whose client may not reach the service at all.
            with open(self.service.log_file, "a") as out:
                out.write(json.dumps(entry) + "\n")

    def misbehave(self, mode):
        """Answers in one of the broken ways; True when it did."""
        if mode == "http500":
            self.send_json({"status": 0, "msg": "internal error"}, 500)
        elif mode == "stall":
            time.sleep(STALL_SECONDS)
            self.close_connection = True
        elif mode == "close":
            self.close_connection = True
        elif mode == "huge":
            self.send_body(200, "{\"status\": 1, \"pad\": \"" + "x" * (2 << 20) + "\"}")
        elif mode == "not_json":
            self.send_body(200, "<html><body>Service busy</body></html>", "text/html")
        else:
            return False
        return True

    # --- routes --------------------------------------------------------------------
    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0") or "0")
        body = self.rfile.read(min(length, 1 << 20)).decode("utf-8", "replace")
        if self.path == "/_control":
            self.control(body)
        elif self.path == "/api/v1/payments/paypal":
            self.create(body, "web", WEB_FIELDS)
        elif self.path == "/api/v1/payments/credit_card":
            self.create(body, "card", CARD_FIELDS)
        else:
            self.record("unknown", False, "no such path")
            self.send_json({"status": 0, "msg": "not found"}, 404)

    def do_GET(self):
        path, _, query = self.path.partition("?")
        if path == "/_control/log":
            with self.service.lock:
                self.send_json({"requests": self.service.log, "orders": self.service.orders})
        elif path == "/api/v1/client/orders/query":
            self.query(query)
        elif path.startswith("/pay/"):
            self.page(path)
        else:
            self.record("unknown", False, "no such path")
            self.send_json({"status": 0, "msg": "not found"}, 404)

    def control(self, body):
        changes = json.loads(body or "{}")
        with self.service.lock:
            if changes.pop("reset", False):
                self.service.reset()
            order = changes.pop("set_order", None)
            if order:
                self.service.orders[order["order_no"]]["status"] = order["status"]
            self.service.settings.update(changes)
        self.send_json({"status": 1})

    def create(self, body, method, fields):
        service = self.service
        settings = service.settings
        if self.headers.get("Content-Type", "") != CONTENT_TYPE:
            self.record("create", False, "content type")
            return self.send_json({"status": 0, "msg": "bad content type"})
        try:
            pairs = json.loads(body, object_pairs_hook=lambda p: p)
            if not isinstance(pairs, list):
                raise Refused("body is not an object")
            with service.lock:
                values = service.check_signed(pairs, fields)
                order_no = service.create_order(values, method)
        except (Refused, ValueError) as refused:
            self.record("create", False, str(refused))
            return self.send_json({"status": 0, "msg": str(refused)})
        self.record("create", True, order_no=order_no)
        mode = settings["create_mode"]
        if self.misbehave(mode):
            return
        status = service.written_status(1, settings["status_as"])
        if mode == "not_accepted":
            return self.send_json({"status": service.written_status(0, settings["status_as"]), "msg": "refused"})
        step = "redirect" if mode == "unknown_step" else "webview"
        answered_no = {"wrong_order": "PO999999", "unsafe_order": order_no + "&order_no=PO1"}.get(mode, order_no)
        self.send_json({"status": status, "data": {"step": step, "order_no": answered_no,
                                                   "url": "%s/pay/%s" % (service.base_url, answered_no)}})

    def query(self, raw):
        service = self.service
        settings = service.settings
        # Values are sent as they are, not percent-encoded: split on the raw characters.
        pairs = []
        for part in raw.split("&") if raw else []:
            key, _, value = part.partition("=")
            pairs.append((key, value))
        values = {}
        try:
            with service.lock:
                values = service.check_signed(pairs, QUERY_FIELDS)
                order = service.orders.get(values["order_no"])
                if order is None:
                    raise Refused("order not found")
                if order["app_user_id"] != values["app_user_id"]:
                    raise Refused("order of another player")
                order["queries"] += 1
                after = settings["paid_after_queries"]
                if after and order["queries"] >= after and order["status"] in (0, 1):
                    order["status"] = 3
                state = order["status"]
        except Refused as refused:
            self.record("query", False, str(refused), values.get("order_no", ""))
            return self.send_json({"status": service.written_status(0, settings["status_as"]),
                                   "msg": str(refused)})
        self.record("query", True, order_no=values["order_no"])
        mode = settings["query_mode"]
        if self.misbehave(mode):
            return
        answered_no = values["order_no"]
        if mode == "wrong_order":
            answered_no, state = "PO999999", 3
        elif mode == "not_accepted":
            return self.send_json({"status": service.written_status(0, settings["status_as"])})
        elif mode and mode.startswith("data_status:"):
            state = int(mode.split(":", 1)[1])
        self.send_json({"status": service.written_status(1, settings["status_as"]),
                        "data": {"status": service.written_status(state, settings["data_status_as"]),
                                 "order_no": answered_no}})

    def page(self, path):
        parts = path.strip("/").split("/")
        with self.service.lock:
            order = self.service.orders.get(parts[1]) if len(parts) > 1 else None
            if order is None:
                self.record("page", False, "order not found")
                return self.send_body(404, "<html><body>No such order</body></html>", "text/html")
            order_no = parts[1]
            action = parts[2] if len(parts) > 2 else ""
            if action == "":
                if order["status"] == 0:
                    order["status"] = 1
            elif action == "pay":
                if order["status"] in (0, 1):
                    order["status"] = 3
            elif action == "abandon":
                if order["status"] in (0, 1):
                    order["status"] = 4
        self.record("page", True, action or "open", order_no)
        base = "/pay/%s" % order_no
        if action == "":
            html = ("<html><body><h1>Pay $%d</h1>"
                    "<a id=\"pay\" href=\"%s/pay\">Pay now</a> "
                    "<a id=\"cancel\" href=\"%s/abandon\">Cancel</a></body></html>"
                    % (order["amount"], base, base))
            return self.send_body(200, html, "text/html")
        # The order's new state is kept before the browser is sent to the game's address.
        if action == "pay":
            return self.redirect("%s/return" % base)
        if action == "abandon":
            return self.redirect("%s/cancel" % base)
        return self.send_body(200, "<html><body>Done</body></html>", "text/html")


def run(cmd):
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_authority(folder, name):
    key, cert = os.path.join(folder, name + ".key"), os.path.join(folder, name + ".pem")
    run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
         "-keyout", key, "-out", cert, "-days", "1", "-subj", "/CN=Brasswing test authority " + name,
         "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"])
    return key, cert


def make_server_certificate(folder, authority, names):
    ca_key, ca_cert = authority
    key, csr, cert = (os.path.join(folder, "server." + ext) for ext in ("key", "csr", "pem"))
    ext = os.path.join(folder, "server.ext")
    with open(ext, "w") as out:
        out.write("basicConstraints=CA:FALSE\nkeyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n"
                  "subjectAltName=%s\n" % names)
    run(["openssl", "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
         "-keyout", key, "-out", csr, "-subj", "/CN=payment service"])
    run(["openssl", "x509", "-req", "-in", csr, "-CA", ca_cert, "-CAkey", ca_key, "-CAcreateserial",
         "-out", cert, "-days", "1", "-extfile", ext])
    return key, cert


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--folder", required=True, help="where the throw-away certificates go")
    parser.add_argument("--ready-file", required=True, help="written with the port once listening")
    parser.add_argument("--app-key", required=True)
    parser.add_argument("--app-secret-file", required=True, help="a file holding the signing secret")
    parser.add_argument("--certificate", choices=["good", "wrong-name", "other-authority"], default="good")
    args = parser.parse_args()

    with open(args.app_secret_file) as secret_file:
        secret = secret_file.read().strip()
    trusted = make_authority(args.folder, "trusted")
    if args.certificate == "good":
        server = make_server_certificate(args.folder, trusted, "IP:127.0.0.1,DNS:localhost")
    elif args.certificate == "wrong-name":
        server = make_server_certificate(args.folder, trusted, "DNS:payments.invalid")
    else:
        server = make_server_certificate(args.folder, make_authority(args.folder, "other"),
                                         "IP:127.0.0.1,DNS:localhost")

    service = Service(args.app_key, secret)
    service.log_file = os.path.join(args.folder, "requests.jsonl")
    Handler.service = service
    httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    httpd.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(server[1], server[0])
    httpd.socket = context.wrap_socket(httpd.socket, server_side=True)
    port = httpd.server_address[1]
    service.base_url = "https://127.0.0.1:%d" % port

    temporary = args.ready_file + ".part"
    with open(temporary, "w") as ready:
        json.dump({"port": port, "ca": trusted[1]}, ready)
    os.replace(temporary, args.ready_file)
    try:
        httpd.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
