#!/usr/bin/env python3
"""HTTPS server for the download tests, on 127.0.0.1.

Usage: https_server.py CERT KEY FOLDER [PORT [HTTP_PORT]]

Serves the files of FOLDER by the last segment of the request path. A file NAME.how beside
NAME answers its request instead with: a status ("404", "500"), "short" (a body shorter than
its Content-Length), "cut" (a chunked body that ends before its last chunk), "empty" (200 with
no body), "fewer" (only the first half of the file's lines, with their length), "gzip" (the
body compressed, with its compressed length, when the request accepts gzip), "stall" (the
headers and a few bytes, then nothing for 600 s; "stall 20": for 20 s), "html" (a 200 web page
of twice as many lines as the file), "endless" (the file's lines again and again in a chunked
body without end; "endless 70": for 70 MB, then its last chunk), "trickle" (a chunked body of
the file's bytes, one every 0.1 s), "redirect" (301 to https on this server, path
/redirected/NAME), "redirect-http" (301 to the same path over plain http, on HTTP_PORT),
"loop" (301 to the request's own address) or "as OTHER" (the file OTHER of FOLDER, whole). A
request under /redirected/ is served whole, whatever NAME.how says. A file FOLDER/connection.how
is taken by the next connection, and removed: "silent" (or "silent 20") holds it for 600 s (or
20 s) without even the TLS handshake; "certificate NAME" shows it NAME.pem with NAME.key, from
CERT's folder, instead of CERT. While a file FOLDER/down.how exists the server is down, its
port closed: it makes FOLDER/down.ack once it has stopped listening and removes it once it
listens again. Every raw request path is appended to
FOLDER/requests.log, and with the request's Pragma and Cache-Control headers to
FOLDER/headers.log. Listens on PORT, and for plain http on HTTP_PORT, or on free ports when none
are given (the Wine check gives 443 and 80 in a network namespace of its own); plain http
requests are not logged. Prints the https port, then serves until it is killed or its standard
input ends (the test that started it is gone).
"""
import gzip
import http.server
import os
import ssl
import sys
import threading
import time

CHUNK = 64 * 1024


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        folder = self.server.folder
        # As the client sent it: self.path has a run of leading slashes collapsed into one.
        raw_path = self.requestline.split()[1]
        if self.server.tls:
            with open(os.path.join(folder, "requests.log"), "a") as log:
                log.write(raw_path + "\n")
            with open(os.path.join(folder, "headers.log"), "a") as log:
                log.write("%s pragma=%s cache-control=%s\n"
                          % (raw_path, self.headers.get("Pragma", ""), self.headers.get("Cache-Control", "")))
        name = os.path.join(folder, os.path.basename(raw_path))
        how, amount = read_how(name + ".how")
        if raw_path.startswith("/redirected/"):
            how, amount = "", None
        if how == "as":
            name, how, amount = os.path.join(folder, os.path.basename(amount)), "", None
        if how in REDIRECTS:
            self.send_redirect(REDIRECTS[how](self, raw_path))
            return
        if how.isdigit() or not os.path.isfile(name):
            self.send_error(int(how) if how.isdigit() else 404)
            return
        body = open(name, "rb").read()
        if how in STREAMS:
            self.send_response(200)
            self.send_header("Content-Type", "text/plain")
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            STREAMS[how](self, body, amount)
            self.close_connection = True
            return
        if how == "empty":
            body = b""
        elif how == "fewer":
            lines = body.splitlines(keepends=True)
            body = b"".join(lines[: len(lines) // 2])
        elif how == "html":
            body = web_page(2 * len(body.splitlines()))
        self.send_response(200)
        self.send_header("Content-Type", "text/html" if how == "html" else "text/plain")
        if how == "gzip" and "gzip" in self.headers.get("Accept-Encoding", ""):
            body = gzip.compress(body)
            self.send_header("Content-Encoding", "gzip")
        if how == "cut":
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            half = body[: len(body) // 2]
            self.write_chunk(half)
        else:
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            if how == "short":
                self.wfile.write(body[: len(body) // 2])
            elif how == "stall":
                self.wfile.write(body[:3])
                self.wfile.flush()
                time.sleep(600 if amount is None else amount)
            else:
                self.wfile.write(body)
        self.wfile.flush()
        self.close_connection = True

    def send_redirect(self, location):
        page = web_page(1)
        self.send_response(301)
        self.send_header("Location", location)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(page)))
        self.end_headers()
        self.wfile.write(page)
        self.wfile.flush()
        self.close_connection = True

    def write_chunk(self, data):
        self.wfile.write(b"%x\r\n%s\r\n" % (len(data), data))

    def host_name(self):
        return self.headers.get("Host", "localhost").rsplit(":", 1)[0]


def endless(handler, body, megabytes):
    """The body's lines over and over, for that many megabytes or until the client hangs up."""
    block = (body if body.endswith(b"\n") else body + b"\r\n") * (CHUNK // max(len(body), 1) + 1)
    left = None if megabytes is None else megabytes << 20
    while left is None or left > 0:
        piece = block if left is None else block[:left]
        handler.write_chunk(piece)
        if left is not None:
            left -= len(piece)
    handler.write_chunk(b"")
    handler.wfile.flush()


def trickle(handler, body, _):
    """A byte of the body every 0.1 s, the body again and again."""
    for i in range(10 ** 9):
        handler.write_chunk(body[i % len(body) : i % len(body) + 1])
        handler.wfile.flush()
        time.sleep(0.1)


STREAMS = {"endless": endless, "trickle": trickle}

REDIRECTS = {
    "redirect": lambda h, path: "https://%s/redirected/%s" % (h.headers.get("Host", "localhost"), os.path.basename(path)),
    "redirect-http": lambda h, path: "http://%s:%d/redirected/%s"
    % (h.host_name(), h.server.http_port, os.path.basename(path)),
    "loop": lambda h, path: "https://%s%s" % (h.headers.get("Host", "localhost"), path),
}


def web_page(lines):
    """An HTML page of about that many lines, as a server shows when the file is not there."""
    return (b"<!DOCTYPE html>\n<html><head><title>Przerwa techniczna</title></head>\n<body>\n"
            + b"<p>Serwis chwilowo niedost\xc4\x99pny, 01.01.2030 12:00, spr\xc3\xb3buj ponownie.</p>\n" * lines
            + b"</body></html>\n")


def read_how(path):
    """The mode in the file and its number or name, or ("", None) when there is none."""
    try:
        words = open(path).read().split()
    except FileNotFoundError:
        return "", None
    if len(words) < 2:
        return (words[0] if words else ""), None
    return words[0], int(words[1]) if words[1].isdigit() else words[1]


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def finish_request(self, request, client_address):
        if not self.tls:
            super().finish_request(request, client_address)
            return
        path = os.path.join(self.folder, "connection.how")
        with self.connection_lock:
            words = open(path).read().split() if os.path.exists(path) else []
            if words:
                os.remove(path)
        if words[:1] == ["silent"]:
            time.sleep(int(words[1]) if len(words) > 1 else 600)
            return
        name = words[1] if words[:1] == ["certificate"] else self.certificate
        # The handshake runs in the request's thread, so a stalled client holds up no other.
        connection = self.context_for(name).wrap_socket(request, server_side=True)
        try:
            super().finish_request(connection, client_address)
        finally:
            connection.close()

    def context_for(self, name):
        """The TLS context that shows NAME.pem and NAME.key of the certificates' folder."""
        if name not in self.contexts:
            context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            context.load_cert_chain(os.path.join(self.pki, name + ".pem"), os.path.join(self.pki, name + ".key"))
            self.contexts[name] = context
        return self.contexts[name]

    def handle_error(self, request, client_address):
        pass  # a client that refused the certificate or hung up


def start_server(folder, port, http_port, cert=None, key=None):
    """The https server with CERT and KEY, or the plain http one without."""
    server = Server(("127.0.0.1", port), Handler)
    server.folder = folder
    server.tls = cert is not None
    server.http_port = http_port
    if server.tls:
        server.connection_lock = threading.Lock()
        server.pki = os.path.dirname(os.path.abspath(cert))
        server.certificate = os.path.basename(cert)[: -len(".pem")]
        server.contexts = {}
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        server.contexts[server.certificate] = context
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    cert, key, folder = sys.argv[1:4]
    port = int(sys.argv[4]) if len(sys.argv) > 4 else 0
    plain = start_server(folder, int(sys.argv[5]) if len(sys.argv) > 5 else 0, 0)
    http_port = plain.server_address[1]
    server = start_server(folder, port, http_port, cert, key)
    port = server.server_address[1]
    print(port, flush=True)
    threading.Thread(target=lambda: (sys.stdin.buffer.read(), os._exit(0)), daemon=True).start()
    down, ack = os.path.join(folder, "down.how"), os.path.join(folder, "down.ack")
    while True:
        time.sleep(0.02)
        if os.path.exists(down) and server:
            server.shutdown()
            server.server_close()
            server = None
            open(ack, "w").close()
        elif not os.path.exists(down) and not server:
            server = start_server(folder, port, http_port, cert, key)
            os.remove(ack)

if __name__ == "__main__":
    main()
