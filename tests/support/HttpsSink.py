#!/usr/bin/env python3
"""A local HTTPS server for the tests of the HTTP client and the update check.

Usage: HttpsSink.py <folder> <certificate> <key>

Listens on 127.0.0.1 at a port the system picks, with the certificate and key
given, and prints that port on the first line. The path of every GET request
is appended as a line to <folder>/requests.log before it is answered. The
answer is read from <folder>/reply at each request: its first line is the
status number, the rest is the body; without that file the answer is 404.
"""

import http.server
import os
import ssl
import sys


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_GET(self):
        folder = self.server.folder
        with open(os.path.join(folder, "requests.log"), "a", encoding="utf-8") as log:
            log.write(self.path + "\n")
        try:
            with open(os.path.join(folder, "reply"), "rb") as reply:
                status, _, body = reply.read().partition(b"\n")
            status = int(status)
        except (OSError, ValueError):
            status, body = 404, b""
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, format, *args):
        pass


def main():
    folder, certificate, key = sys.argv[1:4]
    server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
    server.folder = folder
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
