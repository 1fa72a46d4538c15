#!/usr/bin/env python3
"""A small HTTPS server on 127.0.0.1 for the download tests. Serves the files of a folder and a
few misbehaving addresses, and prints its port on the first line of its output.

    https_server.py <folder> <certificate> <key>

/fail          answers 500
/garbage       answers 200 with bytes that are neither a list nor an archive
/stall?size=N  announces N bytes (100000 without a size), sends 10, then sends nothing more
/redirect?to=X answers 302 with Location X
anything else  the file of that name in the folder (404 when there is none)
"""

import http.server
import os
import ssl
import sys
import time
import urllib.parse


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        url = urllib.parse.urlparse(self.path)
        if url.path == "/fail":
            self.send_error(500)
        elif url.path == "/garbage":
            body = bytes((i * 73 + 41) % 256 for i in range(3000))
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
        elif url.path == "/stall":
            size = urllib.parse.parse_qs(url.query).get("size", ["100000"])[0]
            self.send_response(200)
            self.send_header("Content-Length", size)
            self.end_headers()
            self.wfile.write(b"0123456789")
            self.wfile.flush()
            time.sleep(120)
        elif url.path == "/redirect":
            target = urllib.parse.parse_qs(url.query)["to"][0]
            self.send_response(302)
            self.send_header("Location", target)
            self.send_header("Content-Length", "0")
            self.end_headers()
        else:
            super().do_GET()


def main():
    folder, certificate, key = sys.argv[1:4]
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)

    def handler(*args, **kwargs):
        return Handler(*args, directory=folder, **kwargs)

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
