#!/usr/bin/env python3
"""HTTPS server for the download tests, on 127.0.0.1.

Usage: https_server.py CERT KEY FOLDER [PORT]

Serves the files of FOLDER by the last segment of the request path. A file NAME.how beside
NAME answers its request instead with: a status ("404", "500"), "short" (a body shorter than
its Content-Length), "cut" (a chunked body that ends before its last chunk), "empty" (200 with
no body), "fewer" (only the first half of the file's lines, with their length), "gzip" (the
body compressed, with its compressed length, when the request accepts gzip) or "stall" (the
headers and a few bytes, then nothing for 600 s; "stall 20": for 20 s). A file
FOLDER/connection.how is taken by the next connection, and removed: "silent" (or "silent 20")
holds it for 600 s (or 20 s) without even the TLS handshake; "certificate NAME" shows it
NAME.pem with NAME.key, from CERT's folder, instead of CERT. While a file FOLDER/down.how
exists the server is down, its port closed: it makes FOLDER/down.ack once it has stopped
listening and removes it once it listens again. Every raw request path is appended to
FOLDER/requests.log. Listens on PORT, or on a free port when none is given (the Wine check
gives 443 in a network namespace of its own). Prints the port it listens on, then serves until
it is killed or its standard input ends (the test that started it is gone).
"""
import gzip
import http.server
import os
import ssl
import sys
import threading
import time


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        folder = self.server.folder
        # As the client sent it: self.path has a run of leading slashes collapsed into one.
        raw_path = self.requestline.split()[1]
        with open(os.path.join(folder, "requests.log"), "a") as log:
            log.write(raw_path + "\n")
        name = os.path.join(folder, os.path.basename(raw_path))
        how, seconds = read_how(name + ".how")
        if how.isdigit() or not os.path.isfile(name):
            self.send_error(int(how) if how.isdigit() else 404)
            return
        body = open(name, "rb").read()
        if how == "empty":
            body = b""
        elif how == "fewer":
            lines = body.splitlines(keepends=True)
            body = b"".join(lines[: len(lines) // 2])
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        if how == "gzip" and "gzip" in self.headers.get("Accept-Encoding", ""):
            body = gzip.compress(body)
            self.send_header("Content-Encoding", "gzip")
        if how == "cut":
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            half = body[: len(body) // 2]
            self.wfile.write(b"%x\r\n%s\r\n" % (len(half), half))
        else:
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            if how == "short":
                self.wfile.write(body[: len(body) // 2])
            elif how == "stall":
                self.wfile.write(body[:3])
                self.wfile.flush()
                time.sleep(seconds)
            else:
                self.wfile.write(body)
        self.wfile.flush()
        self.close_connection = True


def read_how(path):
    """The mode in the file and its seconds (600 unless given), or ("", 0) when there is none."""
    try:
        words = open(path).read().split()
    except FileNotFoundError:
        return "", 0
    return (words[0] if words else ""), (int(words[1]) if len(words) > 1 else 600)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def finish_request(self, request, client_address):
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


def start_server(cert, key, folder, port):
    server = Server(("127.0.0.1", port), Handler)
    server.folder = folder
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
    server = start_server(cert, key, folder, port)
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
            server = start_server(cert, key, folder, port)
            os.remove(ack)

if __name__ == "__main__":
    main()
